# 多工况 of Form6's main-channel frame: design floods pasted with their headings in one
# paste, 计算全部 in one click, then the Excel table, the plot and the calculation sheet. The
# first four floods are the cases of railway_channel (A derived from Bd and Hd, derived past
# r = 50, 0 asking for it, 1.5x read as 1.5), whose digits are checked there; the fifth is
# computed in the window as well below, and the sixth fails: Hc = 0.
click Form1.Command4
click Form5.Command1
click Form6.Command1Cases
print Form6Cases1
print Form6Cases1.Title
print Form6Cases1.Table
paste Form6Cases1.Table 0 0 工况	Qc (m3/s)	Hmc (m)	Hc (m)	Bc (m)	Bd (m)	Hd (m)	d (mm)	E	A|P=0.33%	1000	3	2.5	100	400	2	2	0.66	|P=1%	1000	3	2.5	100	10000	2	2	0.66	|P=2%	1000	3	2.5	100	40000	1	2	0.66	0|P=5%	1000	3	2.5	100	40000	1	2	0.66	1.5x|P=0.1%	2000	3	2.5	100	400	2	2	0.66	|校核	2000	3	0	100	400	2	2	0.66	
click Form6Cases1.ComputeAll
print Form6Cases1.Table
# P=0.1% in the window itself
set Form6.Text1 2000
set Form6.Text2 3
set Form6.Text3 2.5
set Form6.Text4 100
set Form6.Text5 400
set Form6.Text6 2
set Form6.Text7 2
set Form6.Text9
click Form6.Command1
print Form6.Text9
print Form6.Text25
print Form6.Text19
# the table as Excel, the depths after scour against the discharge, the sheet
file floods.xlsx
click Form6Cases1.Export
tab Form6Cases1.Tabs 1
choose Form6Cases1.PlotX Qc (m3/s)
print Form6Cases1.PlotY(0)
click Form6Cases1.PlotY(0)
click Form6Cases1.PlotY(1)
click Form6Cases1.PlotY(2)
file floods.png
click Form6Cases1.SavePlot
tab Form6Cases1.Tabs 0
file floods.html
click Form6Cases1.Sheet
