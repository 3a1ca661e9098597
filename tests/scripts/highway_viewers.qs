# The value-selection buttons of Form12 show the reference tables beside it, modeless:
# every μ button table 7.3.1-1 (Form13), Vh1 table 7.3.1-3 (Form14), the two non-cohesive
# B1、Kξ buttons table B (Form15), the cohesive one table G (Form8). A table shown twice is
# one window; the scour window stays usable and nothing is carried back.
click Form1.Command4
click Form5.Command4
click Form12.Command18
windows
print Form13
click Form12.Command19
click Form12.Command23
click Form12.Command24
windows
click Form12.Command8
windows
print Form14
click Form12.Command7
windows
print Form15
click Form15.Command1
click Form12.Command20
windows
click Form15.Command2
windows
click Form12.Command17
windows
print Form8
# Typing and computing with the tables open; no field took a value from a table.
set Form12.Text45 2
set Form12.Text46 1
set Form12.Text47 1
set Form12.Text48 0.5
set Form12.Text49 1
click Form12.Command16
print Form12.Text51
print Form12.Text50
print Form12.Text18
# Closing a table through its title bar closes only that table.
close Form16
windows
close Form13
windows
click Form12.Command18
windows
# Closing the scour window ends the program.
close Form12
windows
