# Tables of cases belong to the project: saved with it, emptied by 新建, put back by 打开
# (names and texts; the results come from the next 计算全部).
click Form1.Command3
click Form4.Command1Cases
select Form4Cases1.Table 0
paste Form4Cases1.Table 工况\tQ (m3/s)\tn\ti\tb (m)\tm\n甲\t10\t0.025\t0.001\t5\t1.5\n乙\t1,000\t 0.03 \t0.001\t5\t1.5
click Form4Cases1.ComputeAll
project save p.qelvan
project new
print Form4Cases1.Table
project open p.qelvan
print Form4Cases1.Table
