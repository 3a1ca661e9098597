# Tcjyl's mode follows a click into a field or typing into it; passing through a field by
# Tab does not choose its mode. The chosen mode is written beside the two fields.
click Form1.Command8
print Tcjyl.ModeLabel
file river.txt
click Tcjyl.Command4
# typing 60 into 流量 chooses the given-discharge mode, then Tab passes through 水深
set Tcjyl.Text8 60
print Tcjyl.ModeLabel
key Tcjyl.Text8 Tab
print Tcjyl.ModeLabel
key Tcjyl.Text4 Enter
print Tcjyl.Text2
# a click into 水深 chooses the given-depth mode
focus Tcjyl.Text4
print Tcjyl.ModeLabel
set Tcjyl.Text4 4.5
key Tcjyl.Text4 Enter
print Tcjyl.Text2
# Tab backwards into 流量 and on: the mode stays
key Tcjyl.Text4 Tab
print Tcjyl.ModeLabel
