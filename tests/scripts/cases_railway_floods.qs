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
select Form6Cases1.Table 0
paste Form6Cases1.Table 工况\tQc (m3/s)\tHmc (m)\tHc (m)\tBc (m)\tBd (m)\tHd (m)\td (mm)\tE\tA\nP=0.33%\t1000\t3\t2.5\t100\t400\t2\t2\t0.66\t\nP=1%\t1000\t3\t2.5\t100\t10000\t2\t2\t0.66\t\nP=2%\t1000\t3\t2.5\t100\t40000\t1\t2\t0.66\t0\nP=5%\t1000\t3\t2.5\t100\t40000\t1\t2\t0.66\t1.5x\nP=0.1%\t2000\t3\t2.5\t100\t400\t2\t2\t0.66\t\n校核\t2000\t3\t0\t100\t400\t2\t2\t0.66\t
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
file floods.pdf
click Form6Cases1.Sheet
