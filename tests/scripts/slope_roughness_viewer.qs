# The wave run-up window's 取值 shows table C.3.1-1 (KA) beside it; shown twice it is one
# window; closing it through its title bar closes only the table, and it can be shown
# again. Closing the calculator ends the program.
click Form1.Cand1(0)
click 浪高.Command5
click 浪高.Command5
windows
print KA
close KA
windows
click 浪高.Command5
windows
close 浪高
windows
