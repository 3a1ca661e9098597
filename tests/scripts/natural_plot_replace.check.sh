# the replaced file is the whole figure, the same as the new one; nothing else was written
set -e
cmp new.png replaced.png
[ "$(head -c 8 new.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
[ "$(ls -A | grep -v '^\.std' | sort | tr '\n' ' ')" = "bin kept.png new.png replaced.png section.txt " ]
