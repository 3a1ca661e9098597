# The common error box says below its four lines what failed: the input and its text, an
# empty field, the inputs at 0 after a division by zero, a missing choice, an angle out of
# range. `detail` prints it; after a computation that succeeded it still prints the last box.
click Form1.Command5
set Form20.Text1 1000
set Form20.Text2 400
set Form20.Text3 300
set Form20.Text4 110
set Form20.Text5 310
set Form20.Text6 3.6
set Form20.Text7 1.0
set Form20.Text8 0.025x
set Form20.Text9 0.05
click Form20.Command1
detail
set Form20.Text8 0.025
set Form20.Text9
click Form20.Command1
detail
set Form20.Text9 0
click Form20.Command1
detail
set Form20.Text9 0.05
click Form20.Command1
detail
click Form20.Command3
click Form1.Command1
click Form2.Command1
detail
click Form2.Command4
click Form1.Command4
click Form5.Command5
set Form19.Text11 100
set Form19.Text12 2
set Form19.Text13 0.01
set Form19.Text5 100
set Form19.Text6 50
set Form19.Text7 2
click Form19.Command5
detail
click Form19.Command3
click Form5.Command4
set Form12.Text45 2
set Form12.Text46 0
set Form12.Text47 1
set Form12.Text48 0.5
set Form12.Text49 1
click Form12.Command16
detail
