# The About box: shown twice is one window, the menu stays usable, closing it closes
# only itself, and 系统信息 reports a missing system-information program
click Form1.muna
click Form1.muna
windows
print frmAbout
print frmAbout.lblTitle
print frmAbout.lblVersion
print frmAbout.cmdSysInfo
click frmAbout.cmdSysInfo
windows
click frmAbout.cmdOK
windows
click Form1.muna
close frmAbout
windows
click Form1.Command7
windows
