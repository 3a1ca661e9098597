# an unknown verb stops the script with status 2
windows
press Form1.Command7
windows
