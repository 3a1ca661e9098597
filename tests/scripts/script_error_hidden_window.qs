# the menu is hidden while a calculator is shown
click Form1.Command7
click Form1.Command3
