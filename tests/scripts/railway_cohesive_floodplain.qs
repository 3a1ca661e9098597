# Form6, floodplain over a cohesive bed: Hp = [Qt/Bt (Hmt/Ht)^(5/3) / 0.33 / (1/Il)]^(6/7).
# Its 计算 also takes over the text of the non-cohesive floodplain's Vh1 field, which its
# formula does not use: the non-cohesive floodplain's report then writes it.
click Form1.Command4
click Form5.Command1
set Form6.Text15 0.75
set Form6.Text38 100
set Form6.Text39 2
set Form6.Text40 1.5
set Form6.Text41 60
set Form6.Text42 0.5
click Form6.Command14
print Form6.Text43
print Form6.Text44
file cohesive.txt
click Form6.Command15
file cohesive.txt
click Form6.Command3
# Il = 0 fails 1/Il
set Form6.Text42 0
click Form6.Command14
print Form6.Text44
