# Wave height under a bridge: zero wind or depth shows the common error box and leaves the
# results; H/d exactly 0.1 takes the factor 2.3, just below it 2.42
click Form1.Command2
set Form3.Text4 20
set Form3.Text5 5
set Form3.Text6 5000
click Form3.Command1
set Form3.Text4 0
click Form3.Command1
set Form3.Text4 abc
click Form3.Command1
set Form3.Text4 20
set Form3.Text5
click Form3.Command1
print Form3.Text3
print Form3.Text1
print Form3.Text2
# H = 0.550659 for both depths; with the first H/d is exactly 0.1
set Form3.Text5 5.5065885095429907
click Form3.Command1
print Form3.Text3
print Form3.Text1
print Form3.Text2
set Form3.Text5 5.5065885095429916
click Form3.Command1
print Form3.Text3
print Form3.Text1
print Form3.Text2
close Form3
