# Closing Form20 through its title bar ends the program
click Form1.Command5
close Form20
windows
