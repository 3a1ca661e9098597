# The main menu: its captions, a calculator and back, the same instance again
print Form1
print Form1.Command1
print Form1.Command8
print Form1.Cand1(0)
print Form1.Cand2
print Form1.Label1
print Form1.munh
print Form1.muna
windows
click Form1.Command7
windows
set ylzhF.Text1 0.5
click ylzhF.Command3
windows
click Form1.Command7
print ylzhF.Text1
click ylzhF.Command3
click Form1.Cand2
print Form1
