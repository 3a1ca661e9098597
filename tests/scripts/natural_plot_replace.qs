# 保存图片… asks before it replaces a file (确认另存为, 是 or 否, 否 by default): 否 leaves the
# file byte for byte and writes nothing, 是 replaces it with the whole figure; a new file is
# written without a question, and an answer serves one question only
click Form1.Command6
file section.txt
click jyl.Command4
click jyl.Command5
file new.png
click jyl.SavePicture
# not answered: the default, 否
file kept.png
click jyl.SavePicture
file kept.png
answer 否
click jyl.SavePicture
file replaced.png
answer 是
click jyl.SavePicture
file kept.png
click jyl.SavePicture
click jyl.Command1
