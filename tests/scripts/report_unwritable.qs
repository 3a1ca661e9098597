# A report file that cannot be written is reported and left exactly as it was: a read-only
# file, a folder, a path in a missing folder, a full device, a pipe (refused at once: no
# reader would ever come)
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
file readonly.txt
click Form4.Command6
file folder
click Form4.Command6
file missing/report.txt
click Form4.Command6
file /dev/full
click Form4.Command6
file pipe.txt
click Form4.Command6
# the window goes on working and a writable file takes the report
file ok.txt
click Form4.Command6
click Form4.Command3
