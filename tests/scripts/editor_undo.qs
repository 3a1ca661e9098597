# Every edit of the section editor is one step to undo and redo: a cell typed, a row
# inserted, deleted or moved, the bank offsets typed (one step however many keys), and a
# paste, however many points it brings. A paste with rows that cannot be read pastes
# nothing and says which. Saving refuses a section with errors, asks about one with
# warnings, and asks before another file is replaced.
click Form1.Command9
click dmbj.Insert
setcell dmbj.Points 0 0 0
setcell dmbj.Points 0 1 104
print dmbj.Points
paste dmbj.Points 20,102.5\n40,102\n50,101.8\n
print dmbj.Status
print dmbj.Points
click dmbj.Undo
print dmbj.Points
click dmbj.Redo
print dmbj.Points
click dmbj.Undo
click dmbj.Undo
print dmbj.Points
click dmbj.Redo
click dmbj.Redo
print dmbj.Points
# junk in a paste: the rows are listed, nothing is pasted, and the last step is still the
# paste before
paste dmbj.Points 55\t99\n65\tabc\n75\n80\t101.9\t1\t2\n
print dmbj.Points
click dmbj.Undo
print dmbj.Points
click dmbj.Redo
# the bank offset typed key by key: one step
set dmbj.Xt 5
set dmbj.Xt 50
set dmbj.Xc 20
print dmbj.Checks
click dmbj.Undo
print dmbj.Xt
print dmbj.Xc
click dmbj.Undo
print dmbj.Xt
click dmbj.Redo
click dmbj.Redo
print dmbj.Checks
# moved and deleted rows, each undone
select dmbj.Points 1 2
click dmbj.Down
print dmbj.Points
click dmbj.Undo
print dmbj.Points
select dmbj.Points 2
click dmbj.Delete
print dmbj.Points
click dmbj.Undo
print dmbj.Points
# a cell that is no number: marked on its row, and the section is not saved
setcell dmbj.Points 2 1 10２
print dmbj.Points
print dmbj.Checks
click dmbj.Save
# a section that turns back may be saved, when the person says so
setcell dmbj.Points 2 1 102
setcell dmbj.Points 2 0 10
print dmbj.Points
answer 否
click dmbj.Save
file turned.txt
answer 是
click dmbj.Save
print dmbj.FileName
# another file is replaced only when the person says so
click dmbj.Undo
print dmbj.FileName
set dmbj.Xt
set dmbj.Xc
print dmbj.Checks
file taken.txt
click dmbj.SaveAs
print dmbj.FileName
file taken.txt
answer 是
click dmbj.SaveAs
print dmbj.FileName
print dmbj.Status
# saving again writes the file being edited without asking
setcell dmbj.Points 0 2 左堤顶
click dmbj.Save
print dmbj.Status
