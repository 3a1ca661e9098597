click Form1.Command3
key Form4.Text1 Space
