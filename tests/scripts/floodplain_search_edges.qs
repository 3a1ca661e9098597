# The given-discharge search passes the states in which a part carries no flow:
# - a bed at 1000.0004 m, whose 7-digit text 1000 lies below it: the first four trial
#   levels wet nothing;
# - banks at 100 m and 101 m: between them the left floodplain is wet but the surface is
#   not yet wider than the main channel (no floodplain width, no floodplain depth);
# - the worked example's river with 200 m³/s, above both bank points.
click Form1.Command8
focus Tcjyl.Text8
set Tcjyl.Text8 1
file highbed.txt
click Tcjyl.Command4
click Tcjyl.Command5
print Tcjyl.Text2
set Tcjyl.Text8 60
file uneven.txt
click Tcjyl.Command4
click Tcjyl.Command5
print Tcjyl.Text2
set Tcjyl.Text8 200
file river.txt
click Tcjyl.Command4
click Tcjyl.Command5
print Tcjyl.Text2
