# A project keeps every window's texts exactly as typed ("1,000" read in part, "0.025abc",
# an empty field) and its section file; 新建 clears them, and the results beside them;
# 打开 brings them back, hidden windows included, and 计算 gives the same results. Unsaved
# changes are asked about first. Broken, newer and unknown project files are refused with
# what is wrong, and change nothing.
click Form1.Command6
file river.txt
click jyl.Command4
set jyl.Text8 6,000
set jyl.Text9 0.03
set jyl.Text10 0.001abc
click jyl.Command5
print jyl.Text2
click jyl.Command2
click Form1.Command3
set Form4.Text1 1,000
set Form4.Text2 0.025abc
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
set Form4.Text6
click Form4.Command1
print Form4.Text7
project save a.qelvan
project new
print Form4.Text1
print Form4.Text7
print jyl.Text1
print jyl.Text8
project open a.qelvan
print Form4.Text1
print Form4.Text2
print Form4.Text6
print Form4.Text7
click Form4.Command1
print Form4.Text7
click Form4.Command2
click Form1.Command6
print jyl.Text1
print jyl.Text8
print jyl.Text10
print jyl.Text2
click jyl.Command5
print jyl.Text2
set jyl.Text8 20
answer 取消
project new
print jyl.Text8
project open broken.qelvan
detail
project open newer.qelvan
detail
project open unknown.qelvan
detail
project open missing.qelvan
detail
print jyl.Text8
answer 不保存
project new
print jyl.Text8
