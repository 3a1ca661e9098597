# Trapezoidal channel: inputs that make the arithmetic fail show the common error box and
# leave the result box as it was
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
print Form4.Text7
# n = 0
set Form4.Text2 0
click Form4.Command1
set Form4.Text2 0.025
# b = 0: a triangular channel
set Form4.Text4 0
click Form4.Command1
set Form4.Text4 5
# a negative slope
set Form4.Text3 -0.001
click Form4.Command1
set Form4.Text3 0.001
# Q = 0 and Q < 0: the search stops at h = 0 where the area is 0
set Form4.Text1 0
click Form4.Command1
set Form4.Text1 -5
click Form4.Command1
set Form4.Text1 10
# m = 0 with a limit below the bottom width
set Form4.Text5 0
set Form4.Text6 3
click Form4.Command1
# an empty form reads as zeros
set Form4.Text1
set Form4.Text2
set Form4.Text3
set Form4.Text4
set Form4.Text5
set Form4.Text6
click Form4.Command1
# a number beyond double range
set Form4.Text1 1e999
click Form4.Command1
print Form4.Text7
click Form4.Command3
