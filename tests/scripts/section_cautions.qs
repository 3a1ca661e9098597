# Cautions beside the results: a water level above an end point of the survey (the walks
# extend the section by a wall there), in both natural-section windows and the rating
# table, and a count line smaller than the points that follow. The bank offsets after the
# points of a floodplain file are no surplus points. The report bytes are untouched.
click Form1.Command6
file river.txt
click jyl.Command4
set jyl.Text8 60
set jyl.Text9 0.03
set jyl.Text10 0.001
click jyl.Command5
print jyl.Text2
cautions jyl
set jyl.Text8 5000
click jyl.Command5
print jyl.Text2
cautions jyl
file miscounted.txt
click jyl.Command4
set jyl.Text8 20
click jyl.Command5
print jyl.Text2
cautions jyl
set jyl.Text9 0
click jyl.Command5
detail
cautions jyl
set jyl.Text9 0.03
file river.txt
click jyl.Command4
click jyl.Rating
set swll.Text3 106
set swll.Text4 1
click swll.Command1
cautions swll
set swll.Text3 103
click swll.Command1
cautions swll
click swll.Command3
click jyl.Command2
click Form1.Command8
file river.txt
click Tcjyl.Command4
set Tcjyl.Text4 6.5
click Tcjyl.Command5
print Tcjyl.Text2
cautions Tcjyl
set Tcjyl.Text4 4.5
click Tcjyl.Command5
cautions Tcjyl
