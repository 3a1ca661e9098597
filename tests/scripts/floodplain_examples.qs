# Natural section with main channel and floodplains, the worked examples: the discharge at
# a depth of 4.5 m, then (the flow field focused) the depth of 60 m³/s. Both reports go to
# one new file; the discipline is always-append, so even the first starts with the
# separator block.
click Form1.Command8
print Tcjyl
file river.txt
click Tcjyl.Command4
print Tcjyl.Text1
set Tcjyl.Text4 4.5
click Tcjyl.Command5
print Tcjyl.Text2
file out.csv
click Tcjyl.Command7
focus Tcjyl.Text8
set Tcjyl.Text8 60
click Tcjyl.Command5
print Tcjyl.Text2
file out.csv
click Tcjyl.Command7
