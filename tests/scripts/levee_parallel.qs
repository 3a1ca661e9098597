# Levee scour, flow parallel to the bank: the worked example, a negative depth, the
# report before any computation, created and appended, and the common error box for
# unreadable fields and failing arithmetic (the result keeps its text)
click Form1.Command4
click Form5.Command5
print Form19
print Form19.Frame1
print Form19.Text4
file before.txt
click Form19.Command1
# 3 (2^0.25 − 1) = 0.568
set Form19.Text1 3
set Form19.Text2 2
set Form19.Text3 1
click Form19.Command4
print Form19.Text19
file report.txt
click Form19.Command1
# mean velocity below the allowable one: 3 (0.5^0.25 − 1) = −0.477
set Form19.Text2 1
set Form19.Text3 2
click Form19.Command4
print Form19.Text19
# 1.5 (2 − 1) = 1.5, two decimals shown; blanks around a number are allowed and the
# report keeps the text as typed
set Form19.Text1  1.5 
set Form19.Text2 2
set Form19.Text3 1
set Form19.Text4 1
click Form19.Command4
print Form19.Text19
file report.txt
click Form19.Command1
# an empty field, junk, a number with its unit, V允 = 0, a negative ratio under n = 0.25
set Form19.Text3
click Form19.Command4
set Form19.Text3 abc
click Form19.Command4
set Form19.Text3 1 m/s
click Form19.Command4
set Form19.Text3 0
click Form19.Command4
set Form19.Text3 -1
set Form19.Text4 0.25
click Form19.Command4
print Form19.Text19
# a negative ratio under a whole power is fine: 3 (−2 − 1) = −9
set Form19.Text1 3
set Form19.Text3 -1
set Form19.Text4 1
click Form19.Command4
print Form19.Text19
# hints
hover Form19.Text1
print Form19.Label121
hover Form19.Text2
print Form19.Label121
hover Form19.Text3
print Form19.Label121
hover Form19.Text4
print Form19.Label121
