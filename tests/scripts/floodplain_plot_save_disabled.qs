# 保存图片… in Tcjyl waits for a plot: before the first computation it is disabled
click Form1.Command8
click Tcjyl.SavePicture
