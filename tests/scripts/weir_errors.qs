# Weir window: unreadable fields and failing arithmetic show the common error box and
# leave the previous result in place
click Form1.Command7
set ylzhF.Text1 0.385
set ylzhF.Text3 1
set ylzhF.Text4 10
set ylzhF.Text5 2
click ylzhF.Command1
print ylzhF.Text2
# an empty visible field
set ylzhF.Text5
click ylzhF.Command1
# junk, and a number followed by a unit (the whole text must be a number)
set ylzhF.Text5 abc
click ylzhF.Command1
set ylzhF.Text5 2 m
click ylzhF.Command1
# a negative head under the power 1.5
set ylzhF.Text5 -2
click ylzhF.Command1
print ylzhF.Text2
# formula 4: Ho + I·L below ho puts a negative number under the root
choose ylzhF.Combo1 有压涵洞流量公式
set ylzhF.Text1 0.8
set ylzhF.Text3 4
set ylzhF.Text4 1
set ylzhF.Text5 0.01
set ylzhF.Text6 50
set ylzhF.Text7 2
click ylzhF.Command1
# formula 5: H = 0 divides by zero
choose ylzhF.Combo1 宽顶堰型平板闸门公式
set ylzhF.Text1 5
set ylzhF.Text3 1
set ylzhF.Text4 3
set ylzhF.Text5 0
click ylzhF.Command1
# a discharge beyond single precision
set ylzhF.Text5 3
set ylzhF.Text1 1e300
click ylzhF.Command1
print ylzhF.Text2
# the window is still usable
set ylzhF.Text1 5
click ylzhF.Command1
print ylzhF.Text2
