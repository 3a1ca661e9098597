# 帮助 shows the manual in a window of the program, at once, without the desktop;
# 在浏览器中打开 hands it to the desktop; Esc and 关闭 close only the manual
click Form1.munh
windows
print frmHelp
print frmHelp.cmdBrowser
click frmHelp.cmdBrowser
windows
key frmHelp.cmdContents Escape
windows
click Form1.munh
click Form1.munh
windows
click frmHelp.cmdClose
windows
