# A computation stops at its first failing step with the common error box: what the
# earlier steps kept or showed stays, the later ones keep their old contents.
click Form1.Command4
click Form5.Command4
set Form12.Text1 1000
set Form12.Text2 3
set Form12.Text3 2.5
set Form12.Text4 100
set Form12.Text5 400
set Form12.Text6 2
set Form12.Text7 2
set Form12.Text8 0.66
set Form12.Text50 0.95
click Form12.Command1
# An empty μ (step 2) fails before any field changes; the texts of step 1 are kept.
set Form12.Text5 40000
set Form12.Text6 1
set Form12.Text50
click Form12.Command1
print Form12.Text9
print Form12.Text52
print Form12.Text25
print Form12.Text19
file failures.txt
click Form12.Command2
# Bc = 0 fails step 7: the new A (r = 200, limited to 1.8) shows beside the old v, Hp, H.
set Form12.Text50 0.95
set Form12.Text4 0
click Form12.Command1
print Form12.Text9
print Form12.Text52
print Form12.Text25
print Form12.Text19
file failures.txt
click Form12.Command2
# Hd = 0 fails step 3: nothing changes.
set Form12.Text4 100
set Form12.Text6 0
click Form12.Command1
print Form12.Text9
# A text that is not a number in full is an input error.
set Form12.Text6 1 m
click Form12.Command1
print Form12.Text9
# Floodplain: Vh1 = 0
set Form12.Text10 200
set Form12.Text11 2
set Form12.Text12 1.5
set Form12.Text13 80
set Form12.Text14 0.95
set Form12.Text15 0
click Form12.Command4
print Form12.Text26
# 65-1 and 65-2: an empty v leaves all five results; v = 0 fails whatever the branch.
set Form12.Text17 3
set Form12.Text18 1.5
set Form12.Text20 1
set Form12.Text21 1
set Form12.Text22 1.2
click Form12.Command9
set Form12.Text22
click Form12.Command9
print Form12.Text23
print Form12.Text24
print Form12.Text27
print Form12.Text28
print Form12.Text29
set Form12.Text22 0
click Form12.Command9
print Form12.Text29
set Form12.Text54 3
set Form12.Text55 1.5
set Form12.Text56 1
set Form12.Text57 1
set Form12.Text58 1.2
click Form12.Command21
set Form12.Text58
click Form12.Command21
print Form12.Text59
print Form12.Text60
print Form12.Text61
print Form12.Text62
print Form12.Text63
# d = 0
set Form12.Text58 1.2
set Form12.Text57 0
click Form12.Command21
print Form12.Text63
# Cohesive channel: an empty A is an input error, not 0; Il = 0 fails 1/Il.
set Form12.Text30 100
set Form12.Text31 2
set Form12.Text32 2
set Form12.Text33 50
set Form12.Text34 0.5
set Form12.Text64 1
set Form12.Text35
click Form12.Command12
print Form12.Text36
set Form12.Text35 1.1
set Form12.Text34 0
click Form12.Command12
print Form12.Text36
# Cohesive floodplain: Il = 0
set Form12.Text38 100
set Form12.Text39 2
set Form12.Text40 1.5
set Form12.Text41 60
set Form12.Text42 0
set Form12.Text66 1
click Form12.Command14
print Form12.Text43
# Cohesive pier: B1 = 0, and a negative Il to the power 1.25 (r ≥ 2.5)
set Form12.Text45 2
set Form12.Text46 0
set Form12.Text47 1
set Form12.Text48 0.5
set Form12.Text49 1
click Form12.Command16
set Form12.Text45 5
set Form12.Text46 2
set Form12.Text48 -0.5
click Form12.Command16
print Form12.Text51
