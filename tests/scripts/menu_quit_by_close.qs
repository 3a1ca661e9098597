# Closing the menu through its title bar ends the program
close Form1
windows
