# Closing Tcjyl through its title bar ends the program, as every calculator's closing does
click Form1.Command8
close Tcjyl
windows
