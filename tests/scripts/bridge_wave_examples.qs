# Wave height under a bridge: the worked examples, the hints, the report (fields taken
# when it is written, appended with the separator block), 返回 empties the window
click Form1.Command2
windows
print Form3
hover Form3.Text4
print Form3.Label121
hover Form3.Text5
print Form3.Label121
hover Form3.Text6
print Form3.Label121
hover Form3.Text3
print Form3.Label121
hover Form3.Text1
print Form3.Label121
hover Form3.Text2
print Form3.Label121
# H = 0.54041, H/d = 0.108: 2.3·H
set Form3.Text4 20
set Form3.Text5 5
set Form3.Text6 5000
click Form3.Command1
print Form3.Text3
print Form3.Text1
print Form3.Text2
file out.txt
click Form3.Command4
# H/d = 0.041: 2.42·H; the wind speed read by the leading-number rule
set Form3.Text4  20 m/s
set Form3.Text5 10
set Form3.Text6 2000
click Form3.Command1
print Form3.Text3
print Form3.Text1
print Form3.Text2
# the report takes the fields as they stand, edited after the computation as well
set Form3.Text2 0.66
file out.txt
click Form3.Command4
click Form3.Command3
windows
click Form1.Command2
windows
print Form3.Text4
print Form3.Text3
print Form3.Text2
# reopened blank: the report shows the headings with empty values
file empty.txt
click Form3.Command4
click Form3.Command2
