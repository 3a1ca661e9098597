# Wave run-up: the worked examples, hints, defaults, the report (fields as they stand,
# Kv, Kp and R0 of the last computation), equal inputs giving equal results, 取值, 返回
click Form1.Cand1(0)
windows
print 浪高
print 浪高.Text7
print 浪高.Text9
print 浪高.Check1
hover 浪高.Text4
print 浪高.Label3(3)
hover 浪高.Text5
print 浪高.Label3(3)
hover 浪高.Text6
print 浪高.Label3(3)
hover 浪高.Text7
print 浪高.Label3(3)
hover 浪高.Text8
print 浪高.Label3(3)
hover 浪高.Text9
print 浪高.Label3(3)
hover 浪高.Check1
print 浪高.Label3(3)
hover 浪高.Text1
print 浪高.Label3(3)
hover 浪高.Text2
print 浪高.Label3(3)
hover 浪高.Text3
print 浪高.Label3(3)
# before any computation: empty Kv and Kp, R0 = 0, no run-up
file before.txt
click 浪高.Command4
# V = 20, d = 5, F = 5000, β = 0, m = 3, K△ = 0.8, not ticked
set 浪高.Text4 20
set 浪高.Text5 5
set 浪高.Text6 5000
set 浪高.Text8 3
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
file out.txt
click 浪高.Command4
# m = 1, overtopping allowed
set 浪高.Text8 1
click 浪高.Check1
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
file out.txt
click 浪高.Command4
# 取值 opens the K△ table beside this window
click 浪高.Command5
windows
# the same inputs twice give the same results
set 浪高.Text8 3
click 浪高.Check1
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
click 浪高.Command3
windows
click Form1.Cand1(0)
print 浪高.Text8
print 浪高.Text3
click 浪高.Command2
