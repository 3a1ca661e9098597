# Form6 failures stop at the first failing step with the common error box. An empty or
# non-numeric A is no failure: it asks for A to be derived.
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
set Form6.Text9 abc
click Form6.Command1
print Form6.Text9
print Form6.Text25
print Form6.Text19
# Hd = 0 fails with a typed A as well; nothing changes (the change of Hd cleared the
# derived A, so A is typed again)
set Form6.Text6 0
set Form6.Text9 1.41
click Form6.Command1
print Form6.Text9
print Form6.Text25
print Form6.Text19
# Bc = 0 after a new derivation: the new A shows beside the old Hp and H
set Form6.Text6 1
set Form6.Text5 40000
set Form6.Text9
set Form6.Text4 0
click Form6.Command1
print Form6.Text9
print Form6.Text25
print Form6.Text19
file failures.txt
click Form6.Command2
# E = 0 and a d that is not a number in full
set Form6.Text4 100
set Form6.Text8 0
click Form6.Command1
set Form6.Text8 0.66
set Form6.Text7 2 mm
click Form6.Command1
print Form6.Text25
# Floodplain: Vh1 = 0, Ht = 0
set Form6.Text10 200
set Form6.Text11 2
set Form6.Text12 1.5
set Form6.Text13 80
set Form6.Text14 1
set Form6.Text15 0
click Form6.Command4
set Form6.Text15 0.8
set Form6.Text12 0
click Form6.Command4
print Form6.Text26
# 65-1: an empty v leaves all five results
set Form6.Text17 3
set Form6.Text18 1.5
set Form6.Text20 1
set Form6.Text21 1
set Form6.Text22 1.2
click Form6.Command9
set Form6.Text22
click Form6.Command9
print Form6.Text23
print Form6.Text24
print Form6.Text27
print Form6.Text28
print Form6.Text29
# Cohesive pier: B1 = 0
set Form6.Text45 2
set Form6.Text46 0
set Form6.Text47 1
set Form6.Text48 0.5
set Form6.Text49 1
click Form6.Command16
print Form6.Text51
