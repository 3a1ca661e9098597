# Enter in an input field presses that field's 计算: the trapezoidal channel, both tabs of
# the backwater window (each tab its own group), a levee group, and the weir window
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
key Form4.Text5 Enter
print Form4.Text7
click Form4.Command2
click Form1.Command1
click Form2.Option3
key Form2.Text9 Enter
print Form2.Text1
tab Form2.SSTab1 1
set Form2.Text7 500
set Form2.Text8 4
set Form2.Text10 50
set Form2.Text11 40
set Form2.Text13 0.9
set Form2.Text12 0.0005
key Form2.Text8 Enter
print Form2.Text4
click Form2.Command2
click Form1.Command4
click Form5.Command5
set Form19.Text1 3
set Form19.Text2 2
set Form19.Text3 1
key Form19.Text2 Enter
print Form19.Text19
print Form19.Text16
click Form19.Command3
click Form5.Command2
click Form1.Command7
set ylzhF.Text1 0.385
set ylzhF.Text3 1
set ylzhF.Text4 10
set ylzhF.Text5 2
key ylzhF.Text5 Enter
print ylzhF.Text2
