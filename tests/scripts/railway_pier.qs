# Form6, local scour at a pier over a non-cohesive bed by formula 65-1 (modified): the
# coefficients as texts, H in single precision; both branches.
click Form1.Command4
click Form5.Command1
set Form6.Text17 3
set Form6.Text18 1.5
set Form6.Text20 1
set Form6.Text21 1
set Form6.Text22 1.2
click Form6.Command9
print Form6.Text23
print Form6.Text24
print Form6.Text27
print Form6.Text28
print Form6.Text29
file pier.txt
click Form6.Command10
# clear water; a value typed into H is overwritten
set Form6.Text29 99
set Form6.Text17 3
set Form6.Text18 1.5
set Form6.Text20 1
set Form6.Text21 1
set Form6.Text22 0.3
click Form6.Command9
print Form6.Text23
print Form6.Text24
print Form6.Text27
print Form6.Text28
print Form6.Text29
file pier.txt
click Form6.Command10
set Form6.Text17 4
set Form6.Text18 2
set Form6.Text20 0.98
set Form6.Text21 2
set Form6.Text22 1.5
click Form6.Command9
print Form6.Text23
print Form6.Text24
print Form6.Text27
print Form6.Text28
print Form6.Text29
file pier.txt
click Form6.Command10
