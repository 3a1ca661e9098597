click Form1.Command7
set ylzhF.Text2 1
