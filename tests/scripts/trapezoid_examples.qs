# Trapezoidal channel: the worked examples, with and without a top-width limit
click Form1.Command3
print Form4
print Form4.Frame1
print Form4.Label6
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
print Form4.Text7
# the same fields give the same text
click Form4.Command1
print Form4.Text7
file trapezoid.txt
click Form4.Command6
# Q = 100, b = 10, m = 2: no limit, then B = 20
set Form4.Text1 100
set Form4.Text4 10
set Form4.Text5 2
click Form4.Command1
print Form4.Text7
set Form4.Text6 20
click Form4.Command1
print Form4.Text7
# a limit the water surface never reaches changes nothing
set Form4.Text6 30
click Form4.Command1
print Form4.Text7
# B = 0 means no limit
set Form4.Text6 0
click Form4.Command1
print Form4.Text7
# the leading-number rule: blanks anywhere, a trailing unit, an exponent
set Form4.Text1 1 00 m3/s
set Form4.Text3 1E-3
set Form4.Text6 20m
click Form4.Command1
print Form4.Text7
click Form4.Command3
