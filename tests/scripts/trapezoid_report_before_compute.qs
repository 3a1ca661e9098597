# A report before any computation prints the headings, the fields and empty results
click Form1.Command3
set Form4.Text1 10
file empty.txt
click Form4.Command6
click Form4.Command3
