# 保存图片… waits for a plot: before the first computation it is disabled
click Form1.Command6
click jyl.SavePicture
