# answer names a button a question offers, 是 or 否: any other is refused at once
answer 是
answer 取消
click Form1.Command3
