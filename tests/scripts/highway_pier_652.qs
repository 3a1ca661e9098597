# Form12, local scour at a pier over a non-cohesive bed by formula 65-2: both branches.
click Form1.Command4
click Form5.Command4
# d = 1: V0 = 0.28·√1.7 = 0.365, V0' = 0.12·1.5^0.55 = 0.150, Kη = 0.3773;
# lg d = 0, n = (V0/v)^0.23. v = 1.2 > V0: live bed.
set Form12.Text54 3
set Form12.Text55 1.5
set Form12.Text56 1
set Form12.Text57 1
set Form12.Text58 1.2
click Form12.Command21
print Form12.Text59
print Form12.Text60
print Form12.Text61
print Form12.Text62
print Form12.Text63
file pier.txt
click Form12.Command22
# d = 10: n = (V0/v)^0.42; v = 0.3 ≤ V0 = 0.916: clear water, H = K (v − V0')/V0 < 0.
# A value typed into H is overwritten.
set Form12.Text63 99
set Form12.Text54 3
set Form12.Text55 1.5
set Form12.Text56 1
set Form12.Text57 10
set Form12.Text58 0.3
click Form12.Command21
print Form12.Text59
print Form12.Text60
print Form12.Text61
print Form12.Text62
print Form12.Text63
file pier.txt
click Form12.Command22
# d = 10, live bed
set Form12.Text54 3
set Form12.Text55 1.5
set Form12.Text56 1
set Form12.Text57 10
set Form12.Text58 1.5
click Form12.Command21
print Form12.Text59
print Form12.Text60
print Form12.Text61
print Form12.Text62
print Form12.Text63
file pier.txt
click Form12.Command22
