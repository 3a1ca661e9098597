# 保存图片… in Tcjyl saves its section plot as a figure, with the widths of the parts, as jyl
# does: PNG, SVG or JPEG by the name's ending, another ending refused; an existing file only
# when the person says so; a plot left from before a failure only when asked.
click Form1.Command8
print Tcjyl.SavePicture
file river.txt
click Tcjyl.Command4
set Tcjyl.Text4 4.5
click Tcjyl.Command5
print Tcjyl.Text2
file section.png
click Tcjyl.SavePicture
file section.svg
click Tcjyl.SavePicture
file section.jpeg
click Tcjyl.SavePicture
file section.tif
click Tcjyl.SavePicture
file kept.png
answer 否
click Tcjyl.SavePicture
# a negative slope fails: the plot stays, marked as left from the computation before
set Tcjyl.Text10 -0.001
click Tcjyl.Command5
file stale.png
click Tcjyl.SavePicture
file stale.png
answer 是
click Tcjyl.SavePicture
click Tcjyl.Command1
