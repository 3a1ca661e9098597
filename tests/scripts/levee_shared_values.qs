# The window keeps one set of working values: α, m, d, Q and Vj are shared by the oblique
# groups and H by all three; a report writes the texts as the last computation read them
click Form1.Command4
click Form5.Command5
set Form19.Text1 3
set Form19.Text2 2
set Form19.Text3 1
click Form19.Command4
set Form19.Text11 30
set Form19.Text12 2
set Form19.Text13 0.01
set Form19.Text5 100
set Form19.Text6 50
set Form19.Text7 2
click Form19.Command5
# Vj = 500/300, H = 0.608 + 0.6 − 0.3 = 0.908
set Form19.Text11 45
set Form19.Text17 500
set Form19.Text18 400
set Form19.Text20 100
click Form19.Command8
# each computation shows only its own results
print Form19.Text19
print Form19.Text8
print Form19.Text9
print Form19.Text16
print Form19.Text21
print Form19.Text22
# edited but not computed: not reported
set Form19.Text6 999
set Form19.Text1 7
file shared.txt
click Form19.Command6
file shared.txt
click Form19.Command1
