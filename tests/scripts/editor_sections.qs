# A section pasted into the section editor from a spreadsheet (three columns with a
# header), its bank points picked in the grid and saved, computes in 天然断面分滩槽均匀流计算
# exactly as the same section typed by hand into a file (the worked example); then in
# 天然断面 均匀流, whose reports of the two files are the same bytes (check.sh). A second
# section, typed into a text editor with full-width separators and pasted, gives the
# worked example of 天然断面 均匀流.
click Form1.Command8
set Tcjyl.Text4 4.5
click Tcjyl.EditSection
windows
print dmbj
print dmbj.FileName
print dmbj.Checks
paste dmbj.Points 点号\t起点距(m)\t高程(m)\r\n左堤\t0\t104\r\n\t20\t102.5\r\n\t40\t102\r\n左岸\t50\t101.8\r\n\t55\t99\r\n河底\t65\t98\r\n\t75\t99.2\r\n右岸\t80\t101.9\r\n\t95\t102.2\r\n右堤\t120\t104.5\r\n
print dmbj.Status
print dmbj.Points
# the bank points: 左岸 and 右岸, chosen in the grid
select dmbj.Points 3
click dmbj.SetXt
select dmbj.Points 7
click dmbj.SetXc
print dmbj.Xt
print dmbj.Xc
print dmbj.Checks
file floodplain.txt
click dmbj.Save
print dmbj.Status
print dmbj.FileName
# the calculator took the saved file at once
print Tcjyl.Text1
click Tcjyl.Command5
print Tcjyl.Text2
# the same section from the file written by hand
file hand-floodplain.txt
click Tcjyl.Command4
click Tcjyl.Command5
print Tcjyl.Text2
# the same two files in 天然断面 均匀流: one report each (compared by check.sh)
click Tcjyl.Command2
click Form1.Command6
file floodplain.txt
click jyl.Command4
click jyl.Command5
file edited-report.txt
click jyl.Command7
file hand-floodplain.txt
click jyl.Command4
click jyl.Command5
file hand-report.txt
click jyl.Command7
# the editor starts from the file the path box names
click jyl.EditSection
print dmbj.FileName
print dmbj.Status
print dmbj.Xt
# the natural sample typed with full-width commas and blanks, pasted over every row
select dmbj.Points 0 9
click dmbj.Delete
print dmbj.Checks
paste dmbj.Points 0，105\n10　101\n20，100\n30 100.5\n40，101.5\n50，106\n
set dmbj.Xt
set dmbj.Xc
print dmbj.Points
file natural.txt
click dmbj.SaveAs
print jyl.Text1
click jyl.Command5
print jyl.Text2
file hand-natural.txt
click jyl.Command4
click jyl.Command5
print jyl.Text2
