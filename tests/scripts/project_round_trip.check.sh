# the project names the section beside it by a relative path and keeps a copy of its points;
# the texts stand as typed
set -e
grep -q '"断面文件": "river.txt"' a.qelvan
grep -q '"points": \[' a.qelvan
grep -q '"Q": "1,000"' a.qelvan
grep -q '"B": ""' a.qelvan
grep -q '"i": "0.001abc"' a.qelvan
