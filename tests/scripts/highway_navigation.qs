# 返回 hides Form12 and shows the chooser; the highway-code button shows the same window
# again with every typed text, result and working value; 退出 ends the program.
click Form1.Command4
windows
click Form5.Command4
windows
set Form12.Text1 1000
set Form12.Text2 3
set Form12.Text3 2.5
set Form12.Text4 100
set Form12.Text5 400
set Form12.Text6 2
set Form12.Text7 2
set Form12.Text8 0.66
set Form12.Text50 0.95
click Form12.Command1
set Form12.Text10 446
set Form12.Text57 10
set Form12.Text35 1.2
set Form12.Text49 0.8
click Form12.Command6
windows
click Form5.Command4
windows
print Form12.Text1
print Form12.Text10
print Form12.Text57
print Form12.Text35
print Form12.Text49
print Form12.Text8
print Form12.Text9
print Form12.Text19
file back.txt
click Form12.Command2
click Form12.Command6
click Form5.Command2
windows
click Form1.Command4
click Form5.Command4
print Form12.Text10
click Form12.Command5
windows
