# Form6, main channel over a cohesive bed: A starts as 1.1;
# Hp = (1.1 · 2 · 0.5 / 0.33)^(5/8) = 2.12 and H = 0.12 for Qc = 100, Bc = 50, Hmc = Hc = 2, Il = 0.5.
click Form1.Command4
click Form5.Command1
print Form6.Text35
set Form6.Text30 100
set Form6.Text31 2
set Form6.Text32 2
set Form6.Text33 50
set Form6.Text34 0.5
click Form6.Command12
print Form6.Text36
print Form6.Text37
file cohesive.txt
click Form6.Command11
set Form6.Text30 3.48
set Form6.Text31 2
set Form6.Text32 2
set Form6.Text33 1
set Form6.Text34 0.5
click Form6.Command12
print Form6.Text36
print Form6.Text37
file cohesive.txt
click Form6.Command11
# an empty A is an input error
set Form6.Text35
click Form6.Command12
print Form6.Text36
