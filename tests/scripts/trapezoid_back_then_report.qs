# 返回 empties the seven boxes but keeps the working values: reopened, the window is empty
# and a report prints empty inputs with the last results
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
click Form4.Command2
windows
click Form1.Command3
print Form4.Text1
print Form4.Text7
file back.txt
click Form4.Command6
click Form4.Command3
