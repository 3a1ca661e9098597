# 表B: here Command2 is 上一页 and Command3 下一页 on the middle pages; the last page's
# Command2 turns back.
click Form1.Command4
click Form5.Command4
click Form12.Command7
windows
print Form15
print Form15.Command2
click Form15.Command2
windows
print Form16
print Form16.Command2
print Form16.Command3
click Form16.Command3
windows
click Form17.Command3
windows
print Form18
print Form18.Command2
click Form18.Command2
windows
click Form17.Command2
windows
click Form16.Command2
windows
click Form15.Command1
windows
