# Transport-code formula on tab 0: the window as it opens, the worked example without a
# soil choice (the common error box) and for each soil, and two reports to a new file
# (always appended: the file starts with the separator block)
click Form1.Command1
print Form2
print Form2.SSTab1
print Form2.Text2
print Form2.Text3
print Form2.Text5
print Form2.Text6
print Form2.Text9
print Form2.Option1
print Form2.Option2
print Form2.Option3
print Form2.Command1
print Form2.Command6
print Form2.Command4
print Form2.Command5
print Form2.Text1
# no soil chosen in a fresh window: no velocity under the bridge, the common error box;
# the result box stays empty, the five inputs, V0 and P are kept for the report (η and L
# still hold their first 0)
click Form2.Command1
print Form2.Text1
file report.csv
click Form2.Command6
click Form2.Option1
click Form2.Command1
print Form2.Text1
click Form2.Option2
click Form2.Command1
print Form2.Text1
click Form2.Option3
click Form2.Command1
print Form2.Text1
print Form2.Option1
print Form2.Option3
file report.csv
click Form2.Command6
