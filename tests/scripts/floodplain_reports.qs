# Reports of Tcjyl follow the mode chosen now, with the values of the last computation:
# before any computation the headings stand over empty values; after switching the mode
# by focus without computing again, the title and input line are the new mode's.
click Form1.Command8
file before.csv
click Tcjyl.Command7
file river.txt
click Tcjyl.Command4
set Tcjyl.Text4 4.5
click Tcjyl.Command5
focus Tcjyl.Text8
file switched.csv
click Tcjyl.Command7
set Tcjyl.Text8 60
click Tcjyl.Command5
focus Tcjyl.Text4
print Tcjyl.Text4
file switched.csv
click Tcjyl.Command7
