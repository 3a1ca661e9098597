# A project moved to another computer still computes from its copy of the section; where
# the file beside it differs from the copy, the engineer chooses which to use.
project open moved.qelvan
click Form1.Command6
click jyl.Command5
print jyl.Text2
click jyl.Command2
answer 使用文件
project open changed.qelvan
click Form1.Command6
print jyl.Text1
click jyl.Command5
print jyl.Text2
click jyl.Command2
answer 使用工程中的副本
project open changed.qelvan
click Form1.Command6
click jyl.Command5
print jyl.Text2
