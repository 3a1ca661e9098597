click Form1.Command99
