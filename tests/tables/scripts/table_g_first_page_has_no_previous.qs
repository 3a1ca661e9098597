# The first page of 表G has 确定 and 下一页 only.
click Opener.tableG
click Form8.Command3
