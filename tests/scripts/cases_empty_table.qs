# A table with no case: 计算全部, 计算书… and 保存图片… each say why they do nothing, and no
# file is written; a case added afterwards computes (and fails, every input empty).
click Form1.Command3
click Form4.Command1Cases
select Form4Cases1.Table 0
click Form4Cases1.RemoveRows
click Form4Cases1.ComputeAll
file empty.pdf
click Form4Cases1.Sheet
tab Form4Cases1.Tabs 1
file empty.png
click Form4Cases1.SavePlot
tab Form4Cases1.Tabs 0
click Form4Cases1.AddRow
click Form4Cases1.ComputeAll
cell Form4Cases1.Table 0 0
cell Form4Cases1.Table 0 15
