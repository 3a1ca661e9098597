# Several viewers open at once; closing one through its title bar leaves the others, the
# calculator and the program running, and the table can be shown again. Closing the
# calculator ends the program.
click Form1.Command4
click Form5.Command1
click Form6.Command7
click Form8.Command2
click Form6.Command8
windows
print Form9
close Form9
windows
close Form7
windows
click Form6.Command8
click Form6.Command17
windows
close Form6
windows
