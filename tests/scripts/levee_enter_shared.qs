# Enter in a field that two groups read (α, m, d of the oblique-flow groups) computes the
# group in use: the one whose own fields were typed into or computed last, the first before
# any; the other group is left as it was.
click Form1.Command4
click Form5.Command5
set Form19.Text11 30
set Form19.Text12 2
set Form19.Text13 0.5
set Form19.Text17 500
set Form19.Text18 100
set Form19.Text20 60
key Form19.Text11 Enter
print Form19.Text22
print Form19.Text21
print Form19.Text16
# the first group typed into now: Enter in the same field computes it
set Form19.Text5 800
set Form19.Text6 120
set Form19.Text7 3
key Form19.Text12 Enter
print Form19.Text16
print Form19.Text8
# a compute click makes its group the one in use
click Form19.Command8
set Form19.Text13 0.6
key Form19.Text13 Enter
print Form19.Text22
print Form19.Text16
