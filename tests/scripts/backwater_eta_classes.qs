# Classes of the backwater coefficient η: with Q = A0 = 10 (V0 = 1), θ = 0 (P = A0/Aq) and
# loose soil (VM = Q/Aq) the bridge area sets the blocked share R = 1 − Aq/10. R = 0.1,
# 0.3 and 0.5 take the lower class, 0.101, 0.301 and 0.501 the upper one. Aq = 1.308 shows
# η held in single precision: 0.15·(VM² − V0²) = 8.6174999… in double precision, but Z
# rounds to 8.618 with η = 0.150000006.
click Form1.Command1
set Form2.Text2 10
set Form2.Text3 10
set Form2.Text6 0
set Form2.Text9 0.001
click Form2.Option1
set Form2.Text5 9
click Form2.Command1
print Form2.Text1
set Form2.Text5 8.99
click Form2.Command1
print Form2.Text1
set Form2.Text5 7
click Form2.Command1
print Form2.Text1
set Form2.Text5 6.99
click Form2.Command1
print Form2.Text1
set Form2.Text5 5
click Form2.Command1
print Form2.Text1
set Form2.Text5 4.99
click Form2.Command1
print Form2.Text1
set Form2.Text5 4
click Form2.Command1
print Form2.Text1
set Form2.Text5 1.308
click Form2.Command1
print Form2.Text1
file eta.txt
click Form2.Command6
