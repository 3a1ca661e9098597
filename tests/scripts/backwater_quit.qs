# 退出 on either tab ends the program
click Form1.Command1
tab Form2.SSTab1 1
click Form2.Command3
print Form1
