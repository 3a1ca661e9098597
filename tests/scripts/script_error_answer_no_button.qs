# answer names a button a question may offer: any other word is refused at once
answer 是
answer 确定
click Form1.Command3
