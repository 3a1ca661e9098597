# Several viewers open at once; closing one through its title bar leaves the others, the
# calculator and the program running, and the table can be shown again. Closing the
# calculator ends the program.
click Opener.table7311
click Opener.tableB
click Form15.Command2
click Opener.tableKA
click Opener.tableF
click Opener.table7313
windows
print Form13
print Form14
print Form7
print KA
close KA
windows
close Form16
windows
click Opener.tableKA
windows
close Opener
windows
