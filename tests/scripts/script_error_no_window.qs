# a window that was never shown does not exist yet
print ylzhF.Text1
