# Natural section uniform flow: every failure shows the common error box; the result box
# keeps its text, and the values read before the failing step (Q, n, i) are kept
click Form1.Command6
# no section chosen yet
click jyl.Command5
print jyl.Text2
file section.txt
click jyl.Command4
click jyl.Command5
# n = 0
set jyl.Text9 0
click jyl.Command5
# a negative slope
set jyl.Text9 0.03
set jyl.Text10 -0.001
click jyl.Command5
set jyl.Text10 0.001
# sections that cannot be read: a missing file, fewer pairs than counted, a value that is
# not a number, an empty file, binary junk, a folder
file missing.txt
click jyl.Command4
click jyl.Command5
file short.txt
click jyl.Command4
click jyl.Command5
file junk.txt
click jyl.Command4
click jyl.Command5
file empty.txt
click jyl.Command4
click jyl.Command5
file binary.dat
click jyl.Command4
click jyl.Command5
file .
click jyl.Command4
click jyl.Command5
# a single point: only its walls are wetted and the discharge is not reached by 1000 m
set jyl.Text8 20
set jyl.Text9 0.025
set jyl.Text10 0.002
file one.txt
click jyl.Command4
click jyl.Command5
print jyl.Text2
# the report: the inputs of the last press, the results of the last computation
file report.txt
click jyl.Command7
click jyl.Command1
