# Weir, sluice and tunnel window: the five formulas, switching, and unmatched text
click Form1.Command7
print ylzhF
print ylzhF.Combo1
print ylzhF.Label2
print ylzhF.Label7
# formula 1: Q = Ho^1.5 √(2g) b n m
set ylzhF.Text1 0.385
set ylzhF.Text3 1
set ylzhF.Text4 10
set ylzhF.Text5 2
click ylzhF.Command1
print ylzhF.Text2
# formula 2 shows rows 5 and 6; ε1 is held in single precision
choose ylzhF.Combo1 宽顶堰公式
print ylzhF.Label7
print ylzhF.Label8
set ylzhF.Text6 0.9
set ylzhF.Text7 0.95
click ylzhF.Command1
print ylzhF.Text2
# back to formula 1: rows 5 and 6 hidden, their texts kept
choose ylzhF.Combo1 一般堰流公式
print ylzhF.Text6
print ylzhF.Text7
choose ylzhF.Combo1 宽顶堰公式
print ylzhF.Text6
print ylzhF.Text7
# formula 3: row 6 hidden, never read
choose ylzhF.Combo1 无坎宽顶堰公式
print ylzhF.Label2
set ylzhF.Text1 0.36
click ylzhF.Command1
print ylzhF.Text2
# formula 4: pressurised culvert; ho in single precision
choose ylzhF.Combo1 有压涵洞流量公式
print ylzhF.Label2
print ylzhF.Label4
print ylzhF.Label5
print ylzhF.Label6
print ylzhF.Label7
print ylzhF.Label8
set ylzhF.Text1 0.8
set ylzhF.Text3 4
set ylzhF.Text4 3
set ylzhF.Text5 0.01
set ylzhF.Text6 50
set ylzhF.Text7 1.1
click ylzhF.Command1
print ylzhF.Text2
# formula 5: sluice gate, the worked example
choose ylzhF.Combo1 宽顶堰型平板闸门公式
print ylzhF.Label7
set ylzhF.Text1 5
set ylzhF.Text3 1
set ylzhF.Text4 3
set ylzhF.Text5 3
click ylzhF.Command1
print ylzhF.Text2
# a zero opening: μ shows its three decimals (0.600), Q = 0 has no decimal part; blanks
# around a number are allowed
set ylzhF.Text1  10 
set ylzhF.Text3 0
click ylzhF.Command1
print ylzhF.Text2
# formula 2 again restores the row-5 caption
choose ylzhF.Combo1 宽顶堰公式
print ylzhF.Label7
# a typed text that names no formula: choosing does nothing; computing shows the common
# error box and the result box keeps the last formula's lines
set ylzhF.Combo1 宽顶堰
click ylzhF.Command1
print ylzhF.Text2
print ylzhF.Label7
# 返回 keeps everything; the menu shows the same window again
click ylzhF.Command3
windows
click Form1.Command7
print ylzhF.Combo1
print ylzhF.Text1
click ylzhF.Command4
