# 多工况 of the trapezoid: the first case is the window's, a range of discharges fills the
# column (Q = 10 gives the worked example's 1.239 m), one case fails (n = 0) and says why
# while the others compute, the table goes to CSV, and wrong ranges are refused.
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1Cases
print Form4Cases1.Table
set Form4Cases1.FillFrom 5
set Form4Cases1.FillTo 20
set Form4Cases1.FillStep 0
click Form4Cases1.Fill
set Form4Cases1.FillStep -5
click Form4Cases1.Fill
set Form4Cases1.FillStep 5
click Form4Cases1.Fill
print Form4Cases1.Table
setcell Form4Cases1.Table 3 2 0
setcell Form4Cases1.Table 0 0 设计洪水
click Form4Cases1.ComputeAll
print Form4Cases1.Table
# Q = 15 in the window itself
set Form4.Text1 15
click Form4.Command1
print Form4.Text7
file cases.csv
click Form4Cases1.Export
# an edit empties the case's results until the next 计算全部
setcell Form4Cases1.Table 1 1 6
cell Form4Cases1.Table 1 7
cell Form4Cases1.Table 2 7
file cases.docx
click Form4Cases1.Sheet
