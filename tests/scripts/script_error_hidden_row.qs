# row 5 is hidden while formula 1 is chosen
click Form1.Command7
set ylzhF.Text6 1
