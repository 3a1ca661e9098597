# The project's calculation sheet as PDF: its contents list gives each calculation the page
# it begins on.
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
click Form4.Command2
click Form1.Command4
click Form5.Command5
set Form19.Text11 30
set Form19.Text12 2
set Form19.Text13 0.5
set Form19.Text17 500
set Form19.Text18 100
set Form19.Text20 60
click Form19.Command8
set Form19.Text5 800
set Form19.Text6 120
set Form19.Text7 3
click Form19.Command5
click Form19.Command3
click Form5.Command2
file project.pdf
click Form1.mnuSheet
