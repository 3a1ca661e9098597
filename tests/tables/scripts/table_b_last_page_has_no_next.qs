# The last page of 表B has 确定 and 上一页 only.
click Opener.tableB
click Form15.Command2
click Form16.Command3
click Form17.Command3
windows
click Form18.Command3
