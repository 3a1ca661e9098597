# A pasted first row that names some columns of the table but not all (a misspelt name, a
# wrong unit) is told and nothing is pasted; a first row that names none is pasted as cases.
click Form1.Command3
set Form4.Text1 10
click Form4.Command1Cases
select Form4Cases1.Table 0
paste Form4Cases1.Table 工况\tQ (m3/s)\t粗糙\n甲\t1\t2
paste Form4Cases1.Table 工况\tQ (km3/s)\n甲\t1
print Form4Cases1.Table
paste Form4Cases1.Table 甲\t12\t0.03\n乙\t15\t0.03
print Form4Cases1.Table
