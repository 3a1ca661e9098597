# Wave run-up: the input tests and their messages, and the common error box; results
# keep their text
click Form1.Cand1(0)
set 浪高.Text4 20
set 浪高.Text5 5
set 浪高.Text6 5000
set 浪高.Text8 3
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
set 浪高.Text4 0
click 浪高.Command1
set 浪高.Text4 -20
click 浪高.Command1
set 浪高.Text4 20
set 浪高.Text5 -1
click 浪高.Command1
set 浪高.Text5 5
set 浪高.Text6
click 浪高.Command1
set 浪高.Text6 5000
set 浪高.Text8 -0.5
click 浪高.Command1
print 浪高.Text3
# m up to 5 is computed, beyond it the slope is too gentle
set 浪高.Text8 5.01
click 浪高.Command1
print 浪高.Text3
set 浪高.Text8 5
click 浪高.Command1
print 浪高.Text1
print 浪高.Text2
print 浪高.Text3
print 浪高.Text10
# the input test comes before the slope test
set 浪高.Text4 0
set 浪高.Text8 6
click 浪高.Command1
# an angle whose radian measure overflows
set 浪高.Text4 20
set 浪高.Text8 3
set 浪高.Text7 1e308
click 浪高.Command1
# a K△ so large that the run-up overflows: Kv, R0 and Kp are already replaced
set 浪高.Text7 0
set 浪高.Text8 1
set 浪高.Text9 1e308
click 浪高.Command1
print 浪高.Text3
print 浪高.Text10
# the run-up field holding no number writes nothing for it
set 浪高.Text3 --
file fail.txt
click 浪高.Command4
close 浪高
