# Velocity-head difference on tab 1: the worked example (rising estimates, all 1000
# iterations), falling estimates that stop early (ε·Σb = B, ε·Σb > B), no flow, and
# the reports of the worked example and of the negative height
click Form1.Command1
tab Form2.SSTab1 1
print Form2.SSTab1
print Form2.Text7
print Form2.Text4
print Form2.Command8
print Form2.Command7
print Form2.Command2
print Form2.Command3
set Form2.Text7 500
set Form2.Text8 4
set Form2.Text10 50
set Form2.Text11 40
set Form2.Text13 0.9
set Form2.Text12 0.0005
click Form2.Command8
print Form2.Text4
file head.csv
click Form2.Command7
set Form2.Text11 100
set Form2.Text13 0.5
click Form2.Command8
print Form2.Text4
set Form2.Text11 60
set Form2.Text13 0.9
click Form2.Command8
print Form2.Text4
file head.csv
click Form2.Command7
set Form2.Text7 0
set Form2.Text11 40
click Form2.Command8
print Form2.Text4
