# Trapezoidal channel: the report after a computation that failed prints the values the
# failing computation kept (Q, n, i, read first), the depth where its search stood (the
# counter of the failing step) and the geometry of the last step computed; a search that
# never reaches the discharge is a failure too, and keeps the depth and geometry of its
# last step (1000 m)
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
print Form4.Text7
# m empty and the top width limited below the bottom width: the bank height divides by
# zero at the first step; Q = 20 is kept, the depth is that step's counter 0, the geometry
# stays that of h = 1.2389
set Form4.Text1 20
set Form4.Text5
set Form4.Text6 3
click Form4.Command1
print Form4.Text7
file failures.txt
click Form4.Command6
# n = 0: 0/0 at the first step, whose counter 0 is the depth
set Form4.Text5 1.5
set Form4.Text6
set Form4.Text2 0
click Form4.Command1
file failures.txt
click Form4.Command6
# a discharge the channel never reaches: ten million steps up to 1000 m, then the common
# error box; the result box keeps its text, the report shows the last step
set Form4.Text2 0.025
set Form4.Text1 1e12
click Form4.Command1
print Form4.Text7
file failures.txt
click Form4.Command6
click Form4.Command3
