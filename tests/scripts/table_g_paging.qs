# 表G: 下一页 three times reaches the last page, 上一页 three times returns to the first;
# each turn hides the page it leaves. 确定 hides the page and nothing else.
click Form1.Command4
click Form5.Command1
click Form6.Command7
windows
print Form8
print Form8.Command1
print Form8.Command2
click Form8.Command2
windows
print Form9
print Form9.Command2
print Form9.Command3
click Form9.Command2
windows
click Form10.Command2
windows
print Form11
print Form11.Command3
click Form11.Command3
windows
click Form10.Command3
windows
click Form9.Command3
windows
click Form8.Command1
windows
