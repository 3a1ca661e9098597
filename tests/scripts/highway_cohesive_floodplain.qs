# Form12, floodplain over a cohesive bed: Hp = [Qt/(μ Bt) (Hmt/Ht)^(5/3) / 0.33 / (1/Il)]^(6/7),
# v = (0.33/Il) Hp^(1/6) shown with two decimals, H = Hp − Hmt.
click Form1.Command4
click Form5.Command4
set Form12.Text38 100
set Form12.Text39 2
set Form12.Text40 1.5
set Form12.Text41 60
set Form12.Text42 0.5
set Form12.Text66 0.95
click Form12.Command14
print Form12.Text67
print Form12.Text43
print Form12.Text44
file cohesive.txt
click Form12.Command15
# Hp below Hmt: negative H; v = 1.10 keeps its zero
set Form12.Text38 40
set Form12.Text39 2
set Form12.Text40 1.5
set Form12.Text41 60
set Form12.Text42 0.3
set Form12.Text66 1
click Form12.Command14
print Form12.Text67
print Form12.Text43
print Form12.Text44
file cohesive.txt
click Form12.Command15
