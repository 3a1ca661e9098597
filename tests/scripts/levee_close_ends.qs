# Closing the levee calculator through its title bar ends the program
click Form1.Command4
click Form5.Command5
close Form19
windows
