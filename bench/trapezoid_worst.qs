# The longest depth search: a discharge the channel never reaches runs all ten million
# steps up to 1000 m.
click Form1.Command3
set Form4.Text1 1e12
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
print Form4.Text7
click Form4.Command3
