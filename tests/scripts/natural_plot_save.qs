# 保存图片… writes the section plot as a figure: PNG, or SVG by the name's ending; a
# cancelled dialog writes nothing, a file that cannot be written is reported
click Form1.Command6
print jyl.SavePicture
file section.txt
click jyl.Command4
click jyl.Command5
file plot.png
click jyl.SavePicture
file plot.svg
click jyl.SavePicture
cancel
click jyl.SavePicture
file missing/plot.png
click jyl.SavePicture
# a failing computation leaves the plot as it was, marked as left from the computation
# before: saving it is asked first
set jyl.Text9 0
click jyl.Command5
file again.png
answer 是
click jyl.SavePicture
click jyl.Command1
