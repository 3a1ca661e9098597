# Levee scour, oblique flow over a bed with floodplain: η over its bands and their edges,
# H without trailing zeros, a typed η replaced, the report before any computation,
# created and appended (seven input columns both times), and the common error box
click Form1.Command4
click Form5.Command5
print Form19.Frame2
print Form19.Frame3
file before.txt
click Form19.Command6
set Form19.Text11 10
set Form19.Text12 2
set Form19.Text13 0.01
set Form19.Text5 100
set Form19.Text6 50
set Form19.Text7 2
# below 15°: η = 1, Vj = 100/50/2 = 1, H = 23 tan5° / √5 / 9.8 − 0.3 = −0.208
click Form19.Command5
print Form19.Text8
print Form19.Text9
print Form19.Text16
set Form19.Text11 15
click Form19.Command5
print Form19.Text8
print Form19.Text9
print Form19.Text16
# Vj = 2·1.25/2.25 = 1.111
set Form19.Text11 20
click Form19.Command5
print Form19.Text8
print Form19.Text9
print Form19.Text16
# a value typed into the η field is replaced by the η of α
set Form19.Text9 9.99
set Form19.Text11 24
click Form19.Command5
print Form19.Text8
print Form19.Text9
print Form19.Text16
# Vj = 1.2, H = 23 tan15° 1.44 / √5 / 9.8 − 0.3 = 0.105, shown as 0.1
set Form19.Text11 30
click Form19.Command5
print Form19.Text8
print Form19.Text9
print Form19.Text16
file report.txt
click Form19.Command6
set Form19.Text11 60
click Form19.Command5
print Form19.Text8
print Form19.Text9
print Form19.Text16
# Vj = 2·3/4 = 1.5, H = 23 · 2.25 / √5 / 9.8 − 0.3 = 2.062
set Form19.Text11 90
click Form19.Command5
print Form19.Text8
print Form19.Text9
print Form19.Text16
file report.txt
click Form19.Command6
# α beyond the η table, empty, junk; a zero width and a zero depth
set Form19.Text11 90.5
click Form19.Command5
set Form19.Text11
click Form19.Command5
set Form19.Text11 30°
click Form19.Command5
set Form19.Text11 30
set Form19.Text6 0
click Form19.Command5
set Form19.Text6 50
set Form19.Text7 0
click Form19.Command5
print Form19.Text8
print Form19.Text9
print Form19.Text16
hover Form19.Text11
print Form19.Label121
hover Form19.Text12
print Form19.Label121
hover Form19.Text13
print Form19.Label121
hover Form19.Text5
print Form19.Label121
hover Form19.Text6
print Form19.Label121
hover Form19.Text7
print Form19.Label121
hover Form19.Text9
print Form19.Label121
