# V允选取 shows the allowable-velocity sheet beside the levee calculator: one window however
# often it is asked for; closing it closes only the sheet and leaves the calculator as it was
click Form1.Command4
click Form5.Command5
set Form19.Text1 3
set Form19.Text2 2
set Form19.Text3 1
click Form19.Command4
print Form19.Command9
click Form19.Command9
print Form21
windows
click Form19.Command9
windows
# the calculator stays usable while the sheet is shown: 3 ((2/0.8)^0.25 − 1) = 0.772
set Form19.Text3 0.8
click Form19.Command4
print Form19.Text19
close Form21
windows
print Form19.Text1
print Form19.Text3
print Form19.Text19
# 3 ((1.6/0.8)^0.25 − 1) = 0.568
set Form19.Text2 1.6
click Form19.Command4
print Form19.Text19
click Form19.Command9
windows
