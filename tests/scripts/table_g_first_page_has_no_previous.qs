# The first page of 表G has 确定 and 下一页 only.
click Form1.Command4
click Form5.Command1
click Form6.Command7
click Form8.Command3
