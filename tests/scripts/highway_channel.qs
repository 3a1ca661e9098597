# Form12, main channel over a non-cohesive bed (formula 64-1 modified). A = (√Bd/Hd)^0.15
# is kept as its two-decimal text, limited to the number 1.8 above 1.80; Hp and H are
# two-decimal texts, v a single-precision number shown without trailing zeros. The
# report writes the texts captured at 计算, A and μ as kept.
click Form1.Command4
click Form5.Command4
print Form12.Text8
# Before any computation: headings, empty texts, 0 for μ and v.
file before.txt
click Form12.Command2
set Form12.Text1 1000
set Form12.Text2 3
set Form12.Text3 2.5
set Form12.Text4 100
set Form12.Text5 400
set Form12.Text6 2
set Form12.Text7 2
set Form12.Text50 0.95
# A typed A is ignored and overwritten.
set Form12.Text9 9.99
click Form12.Command1
# r = 10, A = 1.4125 used as 1.41: Hp = 7.2485, v = 0.66·2^(1/6)·Hp^(2/3) = 2.7700
print Form12.Text9
print Form12.Text52
print Form12.Text25
print Form12.Text19
file channel.txt
click Form12.Command2
# r = 200: A = 2.21 is limited to 1.8; Hp = 8.3923, v = 3.06, H = 5.39
set Form12.Text5 40000
set Form12.Text6 1
click Form12.Command1
print Form12.Text9
print Form12.Text52
print Form12.Text25
print Form12.Text19
# Edited after 计算: the report still writes Qc as it was computed.
set Form12.Text1 2000
file channel.txt
click Form12.Command2
# r = 50: A = 1.7986 shows as 1.80, is not above the limit and stays the text.
set Form12.Text1 1000
set Form12.Text5 10000
set Form12.Text6 2
click Form12.Command1
print Form12.Text9
print Form12.Text19
file channel.txt
click Form12.Command2
# v = 2.2999... through "2.30" shows as 2.3.
set Form12.Text1 628
set Form12.Text5 400
click Form12.Command1
print Form12.Text52
print Form12.Text25
print Form12.Text19
# H from the two-decimal Hp: 3.46 − 3.004 = 0.456 shows 0.46 (3.4557 − 3.004 would be 0.45).
set Form12.Text1 290.3
set Form12.Text2 3.004
click Form12.Command1
print Form12.Text25
print Form12.Text19
# Hp below Hmc: a negative depth, with its sign.
set Form12.Text1 50
set Form12.Text2 3
click Form12.Command1
print Form12.Text25
print Form12.Text19
