# The allowable-velocity sheet read as a table: the whole sheet (header row, then the eight
# soils, cells joined by tabs) and single cells counted from 0 without the header row
click Form1.Command4
click Form5.Command5
click Form19.Command9
print Form21.OLE1
cell Form21.OLE1 0 0
cell Form21.OLE1 2 1
cell Form21.OLE1 4 2
cell Form21.OLE1 7 2
# the sheet can be read after it is closed, like any hidden window
close Form21
cell Form21.OLE1 6 1
