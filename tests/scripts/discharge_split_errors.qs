# Form20's failures: an empty field, a field that is not a number in full, an arithmetic
# failure. Each shows the common error box; Text10 and Text11 keep their contents, and
# the report prints the nine texts of the failing computation beside the previous shares.
click Form1.Command5
set Form20.Text1 1000
set Form20.Text2 400
set Form20.Text3 300
set Form20.Text4 110
set Form20.Text5 310
set Form20.Text6 3.6
set Form20.Text7 1.0
set Form20.Text8 0.025
set Form20.Text9 0.05
click Form20.Command1
set Form20.Text9
click Form20.Command1
print Form20.Text10
print Form20.Text11
set Form20.Text9 12abc
click Form20.Command1
set Form20.Text9 0.05
set Form20.Text2 500
set Form20.Text4 0
click Form20.Command1
print Form20.Text10
print Form20.Text11
file split.txt
click Form20.Command4
