# Form6, main channel over a non-cohesive bed. An empty A asks for A = (√Bd/Hd)^0.15,
# written back into Text9 as its two-decimal text (the number 1.8 above r = 50); a typed A
# is read by the leading-number rule and used as it is. H is kept in single precision
# and shown without trailing zeros.
click Form1.Command4
click Form5.Command1
set Form6.Text1 1000
set Form6.Text2 3
set Form6.Text3 2.5
set Form6.Text4 100
set Form6.Text5 400
set Form6.Text6 2
set Form6.Text7 2
print Form6.Text8
click Form6.Command1
print Form6.Text9
print Form6.Text25
print Form6.Text19
file channel.txt
click Form6.Command2
# Text9 now holds the derived A: the next computation uses it as a typed number.
click Form6.Command1
print Form6.Text9
print Form6.Text19
file channel.txt
click Form6.Command2
# r = 50 exactly: 50^0.15 = 1.7986 shows as 1.80
set Form6.Text9
set Form6.Text5 10000
click Form6.Command1
print Form6.Text9
print Form6.Text25
print Form6.Text19
# r = 200: A is the number 1.8; 0 asks for a derivation as well
set Form6.Text9 0
set Form6.Text5 40000
set Form6.Text6 1
click Form6.Command1
print Form6.Text9
print Form6.Text25
print Form6.Text19
file channel.txt
click Form6.Command2
# A typed A is used whatever r is, and Text9 keeps the typed text; 1.5x reads 1.5
set Form6.Text9 1.5x
click Form6.Command1
print Form6.Text9
print Form6.Text25
print Form6.Text19
file channel.txt
click Form6.Command2
