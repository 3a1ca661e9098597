# 导入… reads a section file or a table as editors and spreadsheets save them: Notepad's
# "Unicode" (UTF-16) and ANSI (GBK) with full-width commas and a title line, Excel's
# "CSV UTF-8" with its byte-order mark, a section file in UTF-16 with its bank points (saved
# again in place as the program writes it). A file that cannot be read, or has rows that
# cannot, is refused with what is wrong and the section stays as it was. The calculators
# read a UTF-16 section file as well.
click Form1.Command9
file notepad-unicode.txt
click dmbj.Open
print dmbj.Status
print dmbj.FileName
print dmbj.Points
file excel-utf8.csv
click dmbj.Open
print dmbj.Status
print dmbj.Points
file notepad-gbk.txt
click dmbj.Open
print dmbj.Status
print dmbj.Points
# a section file: saving it again writes it in place, the program's own way
file section-unicode.txt
click dmbj.Open
print dmbj.Status
print dmbj.FileName
print dmbj.Xt
print dmbj.Xc
print dmbj.Checks
click dmbj.Save
print dmbj.Status
# what cannot be read leaves the section as it was
file picture.png
click dmbj.Open
file bad.csv
click dmbj.Open
file missing.txt
click dmbj.Open
file folder
click dmbj.Open
print dmbj.FileName
# edits not saved are given up only when the person says so
setcell dmbj.Points 0 1 104.0
file excel-utf8.csv
click dmbj.Open
print dmbj.FileName
answer 是
file excel-utf8.csv
click dmbj.Open
print dmbj.FileName
# a section file saved by Notepad as "Unicode" with full-width blanks, opened in
# 天然断面分滩槽均匀流计算: the worked example
click dmbj.Back
windows
click Form1.Command8
file notepad-section.txt
click Tcjyl.Command4
set Tcjyl.Text4 4.5
click Tcjyl.Command5
print Tcjyl.Text2
