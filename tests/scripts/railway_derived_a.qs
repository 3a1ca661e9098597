# Railway main channel: an A that 计算 derived from Bd and Hd is written back into its
# field and goes stale with them; an A the engineer typed stays.
click Form1.Command4
click Form5.Command1
set Form6.Text1 1000
set Form6.Text2 3
set Form6.Text3 2.5
set Form6.Text4 100
set Form6.Text5 400
set Form6.Text6 2
set Form6.Text7 2
set Form6.Text8 0.66
click Form6.Command1
print Form6.Text9
print Form6.Text25
# a new Bd clears the derived A, so that the next 计算 derives it from the new values
# (√40000 / 2 = 100 > 50: A = 1.8) instead of reusing 1.41
set Form6.Text5 40000
print Form6.Text9
click Form6.Command1
print Form6.Text9
print Form6.Text25
print Form6.Text19
# the same for Hd
set Form6.Text6 2.5
print Form6.Text9
# a typed A is the engineer's own: a change of Bd or Hd leaves it
set Form6.Text9 1.5
set Form6.Text5 400
set Form6.Text6 2
print Form6.Text9
click Form6.Command1
print Form6.Text9
print Form6.Text25
