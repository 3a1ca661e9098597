# Rating table of the worked natural section: opened from jyl with its section, n and i;
# bad input shows the common error box and leaves the table and its report as they were
click Form1.Command6
file section.txt
click jyl.Command4
click jyl.Rating
windows
print swll
print swll.Text1
print swll.Text2
print swll.Text5
print swll.Text4
set swll.Text3 106
set swll.Text4 0.5
click swll.Command1
print swll.Table1
file rating.csv
click swll.Command2
# an empty step, zero, negative, not a number in full
set swll.Text4
click swll.Command1
set swll.Text4 0
click swll.Command1
set swll.Text4 -0.5
click swll.Command1
set swll.Text4 0.5m
click swll.Command1
# a top below the bed, an empty top
set swll.Text4 0.5
set swll.Text3 99.9
click swll.Command1
set swll.Text3
click swll.Command1
# 6 m in steps of 0.05 mm: 120 001 rows, more than 100 000
set swll.Text3 106
set swll.Text4 0.00005
click swll.Command1
# n = 0 taken over from jyl
set jyl.Text9 0
click jyl.Rating
print swll.Text1
click swll.Command1
# the table and its report are still the first table's
cell swll.Table1 12 0
cell swll.Table1 12 1
file rating.csv
click swll.Command2
# the depth at which 计算 stops (1.0105 m) shows the numbers of its result box
set jyl.Text9 0.03
click jyl.Rating
set swll.Text3 101.0105
set swll.Text4 1.0105
click swll.Command1
print swll.Table1
file rating.csv
click swll.Command2
click jyl.Command5
print jyl.Text2
# 返回 hides the table and leaves jyl; the title-bar close only closes it too
click swll.Command3
windows
click jyl.Rating
close swll
windows
click jyl.Command1
