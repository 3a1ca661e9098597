# A file-size limit (ulimit -f 1: 1024 bytes) that the 1000-byte file and the report pass
# together: the write fails as on a full disk, the window says so, the file is left byte
# for byte and the program goes on; a report within the limit is written
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
file big.txt
click Form4.Command6
file ok.txt
click Form4.Command6
click Form4.Command3
