# Wave run-up: Kv at its breakpoints, R0 at its breakpoints and beyond 1.25, Kp at h = 0.1
# and 0.3 exactly, wind across the levee
click Form1.Cand1(0)
# x = V/√(g·d) = 1, 2.5, 3.5 and 5
set 浪高.Text4 7
set 浪高.Text5 5
set 浪高.Text6 5000
set 浪高.Text8 3
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text4 17.5
set 浪高.Text5 5
set 浪高.Text6 5000
set 浪高.Text8 3
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text4 24.5
set 浪高.Text5 5
set 浪高.Text6 5000
set 浪高.Text8 3
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text4 35
set 浪高.Text5 5
set 浪高.Text6 5000
set 浪高.Text8 3
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
# m = 0, 0.5, 1 and 1.25; beyond 1.25 R0 stays as it was
set 浪高.Text4 20
set 浪高.Text8 0
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text4 20
set 浪高.Text8 0.5
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text4 20
set 浪高.Text8 1
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text4 20
set 浪高.Text8 1.25
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text4 20
set 浪高.Text8 1.375
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text4 20
set 浪高.Text8 3
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
# h = 0.041 first, then H/d exactly 0.1 and exactly 0.3, not ticked and ticked
set 浪高.Text5 10
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text5 5.5065885095429907
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
click 浪高.Check1
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text5 0.74588876690370509
click 浪高.Check1
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
click 浪高.Check1
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
# β = 90: no setup
set 浪高.Text5 5
click 浪高.Check1
set 浪高.Text7 90
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
click 浪高.Command2
