# Hint lines: tab 0's Label3 follows both the focus and the mouse, tab 1's Label4 only the
# mouse; moving onto something that is not a field leaves the last hint.
click Form1.Command1
print Form2.Label3
focus Form2.Text2
print Form2.Label3
focus Form2.Text3
print Form2.Label3
hover Form2.Text5
print Form2.Label3
hover Form2.Text6
print Form2.Label3
focus Form2.Text9
print Form2.Label3
hover Form2.Picture1
print Form2.Label3
tab Form2.SSTab1 1
print Form2.Label4
focus Form2.Text8
print Form2.Label4
hover Form2.Text7
print Form2.Label4
hover Form2.Text8
print Form2.Label4
hover Form2.Text10
print Form2.Label4
hover Form2.Text11
print Form2.Label4
hover Form2.Text13
print Form2.Label4
hover Form2.Text12
print Form2.Label4
hover Form2.Image1
print Form2.Label4
print Form2.Label3
