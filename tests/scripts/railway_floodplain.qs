# Form6, floodplain over a non-cohesive bed: Hp = [(Hmt/Ht)^(5/3) At Qt / Bt / Vh1]^(5/6).
# With At = 1 Hp is the highway floodplain's Hp for μ = 1 (3.85).
click Form1.Command4
click Form5.Command1
set Form6.Text10 200
set Form6.Text11 2
set Form6.Text12 1.5
set Form6.Text13 80
set Form6.Text14 1
set Form6.Text15 0.8
click Form6.Command4
print Form6.Text26
print Form6.Text16
file floodplain.txt
click Form6.Command3
set Form6.Text10 446
set Form6.Text11 2
set Form6.Text12 1.5
set Form6.Text13 80
set Form6.Text14 1.1
set Form6.Text15 1.5
click Form6.Command4
print Form6.Text26
print Form6.Text16
file floodplain.txt
click Form6.Command3
