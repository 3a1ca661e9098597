click Form1.Cand1(1)
