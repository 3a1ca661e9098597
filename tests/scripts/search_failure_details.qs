# The error box's detail for the searches and tables over a section: the step that failed,
# with its trial depth and the inputs at 0; a discharge not reached by the end of the
# search; a bank offset that is no point's offset, or banks in the wrong order; the rating
# table's step, top and number of levels.
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
detail
set Form4.Text2 0.025
set Form4.Text1 1e12
click Form4.Command1
detail
print Form4.Text7
click Form4.Command2
click Form1.Command8
file unmatched.txt
click Tcjyl.Command4
set Tcjyl.Text4 2
click Tcjyl.Command5
detail
file reversed.txt
click Tcjyl.Command4
click Tcjyl.Command5
detail
file good.txt
click Tcjyl.Command4
click Tcjyl.Command5
print Tcjyl.Text2
focus Tcjyl.Text8
set Tcjyl.Text8 1e15
click Tcjyl.Command5
detail
click Tcjyl.Command2
click Form1.Command6
file good.txt
click jyl.Command4
set jyl.Text9 0.03
set jyl.Text10 0.001
click jyl.Rating
set swll.Text3 110
set swll.Text4 0
click swll.Command1
detail
set swll.Text3 90
set swll.Text4 0.5
click swll.Command1
detail
set swll.Text3 1000
set swll.Text4 0.001
click swll.Command1
detail
