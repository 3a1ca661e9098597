# Natural section uniform flow: the worked section, its result box and its report
click Form1.Command6
print jyl
print jyl.Label4
print jyl.Text8
print jyl.Text9
print jyl.Text10
print jyl.Text2
# cancelling the dialog leaves the path box as it was
cancel
click jyl.Command4
print jyl.Text1
file section.txt
click jyl.Command4
print jyl.Text1
click jyl.Command5
print jyl.Text2
# the same fields, the same text
click jyl.Command5
print jyl.Text2
# created, then appended after the two-line separator block
file report.txt
click jyl.Command7
file report.txt
click jyl.Command7
# 返回 shows the menu and clears nothing
click jyl.Command2
windows
click Form1.Command6
print jyl.Text2
print jyl.Text1
click jyl.Command1
