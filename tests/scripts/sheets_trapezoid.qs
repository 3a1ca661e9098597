# 计算书… of Form4: none before a 计算, the sheet of the worked example as PDF, Word and
# HTML by the name's ending, another ending refused; none after a failed 计算, nor once an
# input has changed since the 计算.
click Form1.Command3
click Form4.Command6Sheet
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
print Form4.Text7
file sheet.pdf
click Form4.Command6Sheet
file sheet.docx
click Form4.Command6Sheet
file sheet.html
click Form4.Command6Sheet
file sheet.rtf
click Form4.Command6Sheet
# a bank height that B = 3 below b = 5 cannot give: the 计算 fails
set Form4.Text6 3
set Form4.Text5
click Form4.Command1
file failed.pdf
click Form4.Command6Sheet
set Form4.Text5 1.5
set Form4.Text6
click Form4.Command1
set Form4.Text1 12
file changed.pdf
click Form4.Command6Sheet
