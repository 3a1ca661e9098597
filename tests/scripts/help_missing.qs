# Without the help document, 帮助 does nothing and says nothing
click Form1.munh
windows
