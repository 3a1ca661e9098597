cell Form1.Command1 0 0
