# Nothing was written for the empty table.
[ ! -e empty.pdf ] && [ ! -e empty.png ]
