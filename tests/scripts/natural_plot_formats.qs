# 保存图片… writes the format its name's ending asks for, in any case: PNG, SVG, JPEG (.jpg or
# .jpeg); a name without an ending is PNG. Any other ending is refused before any question
# and nothing is written, also where a file of that name exists.
click Form1.Command6
file section.txt
click jyl.Command4
click jyl.Command5
file plot.png
click jyl.SavePicture
file plot.SVG
click jyl.SavePicture
file plot.jpg
click jyl.SavePicture
file plot2.JPEG
click jyl.SavePicture
file plain
click jyl.SavePicture
file plot.bmp
click jyl.SavePicture
file old.gif
answer 是
click jyl.SavePicture
# the prepared answer was not taken by the refusal: it answers the next question
file plot.png
click jyl.SavePicture
click jyl.Command1
