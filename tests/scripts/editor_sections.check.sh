# 天然断面 均匀流 reported the section saved by the editor exactly as the one typed by hand.
cmp edited-report.txt hand-report.txt
