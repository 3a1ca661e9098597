# Each calculation group of a window with its 计算, inputs, results and 输出结果, in the order
# of its declarations; a window without groups prints nothing; hidden windows answer too.
groups Form1
click Form1.Command3
groups Form4
click Form4.Command2
click Form1.Command1
groups Form2
click Form2.Command4
groups Form4
click Form1.Command7
groups ylzhF
click ylzhF.Command3
click Form1.Command8
groups Tcjyl
click Tcjyl.Command2
click Form1.Command4
click Form5.Command5
groups Form19
