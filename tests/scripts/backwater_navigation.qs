# Menu → Form2 → 返回 → menu, from either tab; the window comes back as it was left
click Form1.Command1
windows
tab Form2.SSTab1 1
set Form2.Text7 500
click Form2.Command2
windows
click Form1.Command1
windows
print Form2.SSTab1
print Form2.Text7
tab Form2.SSTab1 0
set Form2.Text2 600
click Form2.Command4
windows
click Form1.Command1
print Form2.Text2
close Form2
print Form1
