# Levee scour, oblique flow over a bed without floodplain: Wp in single precision, the
# report before any computation, created and appended, the common error box, and 退出
click Form1.Command4
click Form5.Command5
print Form19.Frame4
file before.txt
click Form19.Command7
# Vj = 500/300 = 1.667, H = 23 tan22.5° 2.778 / √5 / 9.8 − 0.6 = 0.608
set Form19.Text11 45
set Form19.Text12 2
set Form19.Text13 0.02
set Form19.Text17 500
set Form19.Text18 400
set Form19.Text20 100
click Form19.Command8
print Form19.Text21
print Form19.Text22
file report.txt
click Form19.Command7
# α = 90 is still in range; Wp = 250.3 is held in single precision (250.300003)
set Form19.Text11 90
set Form19.Text12 1
set Form19.Text13 0.05
set Form19.Text17 1000
set Form19.Text18 500
set Form19.Text20 250.3
click Form19.Command8
print Form19.Text21
print Form19.Text22
file report.txt
click Form19.Command7
# Vj = 1.692, H = 0.628849 · 1.692² − 0.3 = 1.500, shown with two decimals
set Form19.Text11 30
set Form19.Text12 0
set Form19.Text13 0.01
set Form19.Text17 169.2
set Form19.Text18 100
set Form19.Text20 0
click Form19.Command8
print Form19.Text21
print Form19.Text22
# W = Wp, α above 90°, an empty field, junk
set Form19.Text20 100
click Form19.Command8
set Form19.Text20 0
set Form19.Text11 91
click Form19.Command8
set Form19.Text11 30
set Form19.Text18
click Form19.Command8
set Form19.Text18 1e3x
click Form19.Command8
print Form19.Text21
print Form19.Text22
hover Form19.Text17
print Form19.Label121
hover Form19.Text18
print Form19.Label121
hover Form19.Text20
print Form19.Label121
click Form19.Command2
print Form19
