# 返回 hides Form6 and shows the chooser; the railway-code button shows the same window
# again with every typed text, result and working value; 退出 ends the program.
click Form1.Command4
click Form5.Command1
windows
set Form6.Text1 1000
set Form6.Text2 3
set Form6.Text3 2.5
set Form6.Text4 100
set Form6.Text5 400
set Form6.Text6 2
set Form6.Text7 2
set Form6.Text8 0.66
click Form6.Command1
set Form6.Text10 446
set Form6.Text35 1.2
click Form6.Command6
windows
click Form5.Command1
windows
print Form6.Text1
print Form6.Text10
print Form6.Text35
print Form6.Text9
print Form6.Text19
file back.txt
click Form6.Command2
click Form6.Command5
windows
