# Flow, bed slope and backwater length are one set for the whole window: each tab's report
# prints what the last computation on either tab left in them. Tab 1's report before any
# computation prints its headings with empty values and the length 0.
click Form1.Command1
tab Form2.SSTab1 1
file shared.csv
click Form2.Command7
tab Form2.SSTab1 0
click Form2.Option3
click Form2.Command1
tab Form2.SSTab1 1
file shared.csv
click Form2.Command7
set Form2.Text7 500
set Form2.Text8 4
set Form2.Text10 50
set Form2.Text11 40
set Form2.Text13 0.9
set Form2.Text12 0.0005
click Form2.Command8
tab Form2.SSTab1 0
file shared.csv
click Form2.Command6
print Form2.Text1
