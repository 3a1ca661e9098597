# Trapezoidal channel reports: two reports into one file (the second after the separator
# block), field texts taken as they stand when the report is written
click Form1.Command3
set Form4.Text1 100
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 10
set Form4.Text5 2
set Form4.Text6 20
click Form4.Command1
file two.txt
click Form4.Command6
set Form4.Text1 100 m³/s
file two.txt
click Form4.Command6
click Form4.Command3
