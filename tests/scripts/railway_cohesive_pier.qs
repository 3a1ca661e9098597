# Form6, local scour at a pier over a cohesive bed: H in single precision, 0.50 shows as 0.5.
# The report appended to the file is the same lines after the separator block.
click Form1.Command4
click Form5.Command1
set Form6.Text45 2
set Form6.Text46 1
set Form6.Text47 1
set Form6.Text48 0.5
set Form6.Text49 1
click Form6.Command16
print Form6.Text51
file pier.txt
click Form6.Command13
set Form6.Text45 5
set Form6.Text46 2
set Form6.Text47 1
set Form6.Text48 0.5
set Form6.Text49 1
click Form6.Command16
print Form6.Text51
file pier.txt
click Form6.Command13
set Form6.Text45 2
set Form6.Text46 1
set Form6.Text47 1
set Form6.Text48 0.5
set Form6.Text49 1.48
click Form6.Command16
print Form6.Text51
file pier.txt
click Form6.Command13
