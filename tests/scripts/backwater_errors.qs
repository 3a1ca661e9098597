# Failures of both compute actions show the common error box; the result box keeps its
# text, and working values replaced before the failing step stay replaced (the report
# shows them next to the values the failing run did not reach).
click Form1.Command1
click Form2.Option3
click Form2.Command1
print Form2.Text1
# natural flow area empty: fails at the first step
set Form2.Text3
click Form2.Command1
print Form2.Text1
set Form2.Text3 105
# no flow: fails at the blocked share
set Form2.Text2 0
click Form2.Command1
set Form2.Text2 525
# bed slope 0 with loose soil: fails at the length, after VM and Z were replaced
click Form2.Option1
set Form2.Text9 0
click Form2.Command1
print Form2.Text1
file errors.csv
click Form2.Command6
tab Form2.SSTab1 1
# contraction coefficient empty: fails at the first step
set Form2.Text7 500
set Form2.Text8 4
set Form2.Text10 50
set Form2.Text11 40
set Form2.Text12 0.0005
click Form2.Command8
print Form2.Text4
set Form2.Text13 0.9
click Form2.Command8
print Form2.Text4
# width 0
set Form2.Text10 0
click Form2.Command8
print Form2.Text4
set Form2.Text10 50
# bed slope 0 with Σb = 60: fails at the length, after Vs′, V1 and the height were replaced
set Form2.Text11 60
set Form2.Text12 0
click Form2.Command8
print Form2.Text4
file errors.csv
click Form2.Command7
