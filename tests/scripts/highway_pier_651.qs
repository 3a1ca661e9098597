# Form12, local scour at a pier over a non-cohesive bed by formula 65-1 (modified):
# V0, V0' and H with two decimals, Kη and n with three; both branches.
click Form1.Command4
click Form5.Command4
# d = 1: Kη = 0.8·(1 + 1) = 1.600. v = 1.2 > V0 = 0.5329: live bed.
set Form12.Text17 3
set Form12.Text18 1.5
set Form12.Text20 1
set Form12.Text21 1
set Form12.Text22 1.2
click Form12.Command9
print Form12.Text23
print Form12.Text24
print Form12.Text27
print Form12.Text28
print Form12.Text29
file pier.txt
click Form12.Command10
# v = 0.3 ≤ V0: clear water, H = K (v − V0'); n is shown all the same.
# A value typed into H is overwritten.
set Form12.Text29 99
set Form12.Text17 3
set Form12.Text18 1.5
set Form12.Text20 1
set Form12.Text21 1
set Form12.Text22 0.3
click Form12.Command9
print Form12.Text23
print Form12.Text24
print Form12.Text27
print Form12.Text28
print Form12.Text29
file pier.txt
click Form12.Command10
# d = 2, live bed
set Form12.Text17 4
set Form12.Text18 2
set Form12.Text20 0.98
set Form12.Text21 2
set Form12.Text22 1.5
click Form12.Command9
print Form12.Text23
print Form12.Text24
print Form12.Text27
print Form12.Text28
print Form12.Text29
file pier.txt
click Form12.Command10
# v below V0': a negative depth, with its sign
set Form12.Text17 3
set Form12.Text18 1.5
set Form12.Text20 1
set Form12.Text21 1
set Form12.Text22 0.1
click Form12.Command9
print Form12.Text23
print Form12.Text24
print Form12.Text27
print Form12.Text28
print Form12.Text29
file pier.txt
click Form12.Command10
