# Several viewers open at once; closing one through its title bar leaves the others, the
# calculator and the program running, and the table can be shown again. Closing the
# calculator ends the program.
click Opener.tableG
click Form8.Command2
click Opener.tableKA
click Opener.tableF
windows
print Form9
print Form7
print KA
close KA
windows
close Form9
windows
click Opener.tableKA
windows
close Opener
windows
