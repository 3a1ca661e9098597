# Tcjyl's failures. A survey that cannot be read shows its own message and changes
# nothing; bank offsets that bound no main channel, a failing step and a discharge not
# reached within 100 m of depth show the common error box. The result box keeps its text;
# what the steps before a failure kept stays kept, as the reports show.
click Form1.Command8
# no survey file chosen yet
click Tcjyl.Command5
print Tcjyl.Text2
# a cancelled open dialog leaves the path as it was
cancel
click Tcjyl.Command4
print Tcjyl.Text1
file river.txt
click Tcjyl.Command4
set Tcjyl.Text4 4.5
click Tcjyl.Command5
print Tcjyl.Text2
# a missing file, one pair short of the count, a value that is not a number
file missing.txt
click Tcjyl.Command4
click Tcjyl.Command5
file short.txt
click Tcjyl.Command4
click Tcjyl.Command5
file junk.txt
click Tcjyl.Command4
click Tcjyl.Command5
# bank offsets: one that matches no point, one point for both banks, the wrong way round
file nobank.txt
click Tcjyl.Command4
click Tcjyl.Command5
file samebank.txt
click Tcjyl.Command4
click Tcjyl.Command5
file swapped.txt
click Tcjyl.Command4
click Tcjyl.Command5
print Tcjyl.Text2
file river.txt
click Tcjyl.Command4
# a negative slope fails at the discharge
set Tcjyl.Text10 -0.001
click Tcjyl.Command5
set Tcjyl.Text10 0.001
# nc = 0 with the water inside the main channel: C = R^(1/6) / ne fails; the geometry
# of the new level is kept beside the previous C, Cc, Ct and results
set Tcjyl.Text9 0
set Tcjyl.Text4 2
click Tcjyl.Command5
print Tcjyl.Text2
file errors.csv
click Tcjyl.Command7
set Tcjyl.Text9 0.025
# 10 000 000 m³/s is not reached within a million steps: the last level's flow is kept
focus Tcjyl.Text8
set Tcjyl.Text8 1e7
click Tcjyl.Command5
print Tcjyl.Text2
file errors.csv
click Tcjyl.Command7
