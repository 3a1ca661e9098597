# A viewer shown twice is one window. Showing 表G while page 3 is open shows page 1 beside
# it; after 确定 the table opens at page 1 again, not at the page last viewed.
click Opener.tableG
click Opener.tableG
windows
click Form8.Command2
click Form9.Command2
windows
click Opener.tableG
windows
click Form8.Command1
click Form10.Command1
windows
click Opener.tableG
windows
click Opener.tableKA
click Opener.tableKA
windows
