# Form20, the worked example: 1000 m³/s divided between a main channel of 400 m² and a
# floodplain of 300 m². A report before any computation has empty value lines; a report
# after editing a field prints the texts of the last computation.
click Form1.Command5
print Form20
file before.txt
click Form20.Command4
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
print Form20.Text10
print Form20.Text11
file split.txt
click Form20.Command4
set Form20.Text1 2000
file split.txt
click Form20.Command4
