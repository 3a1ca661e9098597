# The last page of 表G has 确定 and 上一页 only.
click Form1.Command4
click Form5.Command1
click Form6.Command7
click Form8.Command2
click Form9.Command2
click Form10.Command2
click Form11.Command2
