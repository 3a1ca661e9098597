click Form1.Command7
click ylzhF.Command4
windows
