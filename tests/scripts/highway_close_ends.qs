# Closing Form12 through its title bar ends the program, as 退出 does.
click Form1.Command4
click Form5.Command4
close Form12
windows
