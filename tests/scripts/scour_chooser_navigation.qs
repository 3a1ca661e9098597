# The scour chooser: its captions, the railway, highway and levee calculators and back
# with their values kept, 返回 to the menu, and 退出
click Form1.Command4
windows
print Form5
print Form5.Command1
print Form5.Command4
print Form5.Command5
print Form5.Command2
print Form5.Command3
click Form5.Command1
windows
set Form6.Text1 500
click Form6.Command6
windows
click Form5.Command1
print Form6.Text1
click Form6.Command6
click Form5.Command4
windows
set Form12.Text1 1000
click Form12.Command6
windows
click Form5.Command4
print Form12.Text1
click Form12.Command6
click Form5.Command5
windows
set Form19.Text1 3
set Form19.Text11 30
set Form19.Text17 500
click Form19.Command3
windows
click Form5.Command5
windows
print Form19.Text1
print Form19.Text11
print Form19.Text17
print Form19.Text4
click Form19.Command3
click Form5.Command2
windows
click Form1.Command4
windows
click Form5.Command3
print Form5
