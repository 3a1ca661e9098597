# Closing the scour chooser through its title bar ends the program
click Form1.Command4
close Form5
windows
