# Form6's value-selection buttons: Vh1 shows table F (Form7), both B1、Kξ buttons table G
# (Form8, page 1). A table shown twice is one window; after 确定 table G opens at page 1
# again, not at the page last viewed. Opening table G from the highway window while page 3
# (reached from the railway window) is shown shows page 1 beside it.
click Form1.Command4
click Form5.Command1
click Form6.Command8
windows
print Form7
click Form6.Command7
click Form6.Command17
windows
click Form8.Command2
click Form9.Command2
windows
click Form6.Command6
click Form5.Command4
click Form12.Command17
windows
click Form8.Command1
click Form10.Command1
click Form12.Command6
click Form5.Command1
click Form6.Command17
windows
# Typing and computing with the tables open; no field took a value from a table.
print Form6.Text15
print Form6.Text18
# Closing a table through its title bar closes only that table.
close Form7
windows
close Form6
windows
