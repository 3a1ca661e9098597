# Tables of cases belong to the project: saved with it, emptied by 新建, put back by 打开
# (names and texts; the results come from the next 计算全部).
click Form1.Command3
click Form4.Command1Cases
paste Form4Cases1.Table 0 0 工况	Q (m3/s)	n	i	b (m)	m|甲	10	0.025	0.001	5	1.5|乙	1,000	 0.03 	0.001	5	1.5
click Form4Cases1.ComputeAll
project save p.qelvan
project new
print Form4Cases1.Table
project open p.qelvan
print Form4Cases1.Table
