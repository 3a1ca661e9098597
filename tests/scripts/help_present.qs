# 帮助 asks the desktop to open the help document beside the program
click Form1.munh
windows
