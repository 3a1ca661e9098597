# Closing a calculator through its title bar ends the program, as 退出 does
click Form1.Command7
close ylzhF
windows
