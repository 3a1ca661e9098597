# Form12, main channel over a cohesive bed: A starts as 1.1;
# Hp = [A Qc/(μ Bc) (Hmc/Hc)^(5/3) / 0.33 / (1/Il)]^(5/8), v = (0.33/Il) Hp^0.6 shown with two decimals.
click Form1.Command4
click Form5.Command4
print Form12.Text35
set Form12.Text30 100
set Form12.Text31 2
set Form12.Text32 2
set Form12.Text33 50
set Form12.Text34 0.5
set Form12.Text64 0.95
click Form12.Command12
print Form12.Text65
print Form12.Text36
print Form12.Text37
file cohesive.txt
click Form12.Command11
# Il = 0.5 and Hp = 3.0001: v = 0.66·Hp^0.6 = 1.276 shows as 1.28
set Form12.Text30 3.48
set Form12.Text31 2
set Form12.Text32 2
set Form12.Text33 1
set Form12.Text34 0.5
set Form12.Text35 1.1
set Form12.Text64 1
click Form12.Command12
print Form12.Text65
print Form12.Text36
print Form12.Text37
file cohesive.txt
click Form12.Command11
