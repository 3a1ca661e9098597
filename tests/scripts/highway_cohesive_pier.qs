# Form12, local scour at a pier over a cohesive bed. r = Hp/B1 = 2 < 2.5:
# H = 0.55·2^0.3·0.5 = 0.3386; r = 2.5 exactly takes 0.83·2^0.6·0.5^1.25 = 0.5289.
# The report appended to the file is the same lines after the separator block.
click Form1.Command4
click Form5.Command4
set Form12.Text45 2
set Form12.Text46 1
set Form12.Text47 1
set Form12.Text48 0.5
set Form12.Text49 1
click Form12.Command16
print Form12.Text51
file pier.txt
click Form12.Command13
set Form12.Text45 5
set Form12.Text46 2
set Form12.Text47 1
set Form12.Text48 0.5
set Form12.Text49 1
click Form12.Command16
print Form12.Text51
file pier.txt
click Form12.Command13
# Il = 0 is no failure: H = 0
set Form12.Text48 0
click Form12.Command16
print Form12.Text51
