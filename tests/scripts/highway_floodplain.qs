# Form12, floodplain over a non-cohesive bed: Hp = [(Hmt/Ht)^(5/3) Qt/(μ Bt)/Vh1]^(5/6),
# v = Vh1 Hp^0.2 shown with two decimals (2.30 stays 2.30), H = Hp − Hmt from the shown Hp.
click Form1.Command4
click Form5.Command4
set Form12.Text10 200
set Form12.Text11 2
set Form12.Text12 1.5
set Form12.Text13 80
set Form12.Text14 0.95
set Form12.Text15 0.8
click Form12.Command4
print Form12.Text53
print Form12.Text26
print Form12.Text16
file floodplain.txt
click Form12.Command3
# Hp = 8.4709, v = 1.5·Hp^0.2 = 2.2999... through "2.30"
set Form12.Text10 446
set Form12.Text11 3
set Form12.Text12 2
set Form12.Text13 50
set Form12.Text14 0.9
set Form12.Text15 1.5
click Form12.Command4
print Form12.Text53
print Form12.Text26
print Form12.Text16
file floodplain.txt
click Form12.Command3
