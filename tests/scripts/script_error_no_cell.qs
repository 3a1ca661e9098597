click Form1.Command4
click Form5.Command5
click Form19.Command9
cell Form21.OLE1 8 0
