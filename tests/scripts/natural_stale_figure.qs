# A plot left from the computation before a failure is stale: 保存图片… asks first, and
# 否 saves nothing; a new computation makes it fresh again and the figure saves at once.
click Form1.Command6
file river.txt
click jyl.Command4
click jyl.Command5
file junk.txt
click jyl.Command4
click jyl.Command5
detail
file stale.png
click jyl.SavePicture
answer 是
file stale.png
click jyl.SavePicture
file river.txt
click jyl.Command4
click jyl.Command5
file fresh.png
click jyl.SavePicture
