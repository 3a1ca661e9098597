# The cases in the project file as typed, by input name, without results.
set -e
grep -q '"caseTables"' p.qelvan
grep -q '"1,000"' p.qelvan
grep -q '" 0.03 "' p.qelvan
! grep -q '水深h=' p.qelvan
