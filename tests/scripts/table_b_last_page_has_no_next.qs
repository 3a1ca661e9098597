# The last page of 表B has 确定 and 上一页 only.
click Form1.Command4
click Form5.Command4
click Form12.Command7
click Form15.Command2
click Form16.Command3
click Form17.Command3
windows
click Form18.Command3
