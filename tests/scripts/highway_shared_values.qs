# One set of working values for the whole window: a report writes what the last
# computation of any frame kept under its names, while each frame's result fields
# change only when that frame computes.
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
# The cohesive channel's report: Qc … Bc, A, μ, v, Hp and H from the main channel;
# Il not computed yet (0).
file shared.txt
click Form12.Command11
set Form12.Text17 3
set Form12.Text18 1.5
set Form12.Text20 1
set Form12.Text21 1
set Form12.Text22 1.2
click Form12.Command9
# The main channel's fields keep their results; its report now writes d, v, Hp and H
# as the pier calculation kept them.
print Form12.Text9
print Form12.Text52
print Form12.Text25
print Form12.Text19
file shared.txt
click Form12.Command2
set Form12.Text45 2
set Form12.Text46 1
set Form12.Text47 1
set Form12.Text48 0.5
set Form12.Text49 1
click Form12.Command16
# The 65-1 report: Hp, B1, Kξ, v and H from the cohesive pier, V0 … n its own.
print Form12.Text29
file shared.txt
click Form12.Command10
set Form12.Text38 100
set Form12.Text39 2
set Form12.Text40 1.5
set Form12.Text41 60
set Form12.Text42 0.5
set Form12.Text66 0.9
click Form12.Command14
# The non-cohesive floodplain's report: Qt … Bt, μ, v, Hp, H from the cohesive one; Vh1 empty.
file shared.txt
click Form12.Command3
