# Cancelling the save dialog writes nothing, also after a file was chosen once; a dialog
# with no answer prepared is cancelled too
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
cancel
click Form4.Command6
file kept.txt
click Form4.Command6
cancel
click Form4.Command6
click Form4.Command6
click Form4.Command3
