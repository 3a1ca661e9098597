# each file begins with its format's signature; the refused names wrote nothing
set -e
signature() { head -c "$2" "$1" | od -An -tx1 | tr -d ' \n'; }
[ "$(signature plot.png 8)" = 89504e470d0a1a0a ]
[ "$(signature plain 8)" = 89504e470d0a1a0a ]
[ "$(signature plot.jpg 3)" = ffd8ff ]
[ "$(signature plot2.JPEG 3)" = ffd8ff ]
head -c 5 plot.SVG | grep -qx '<?xml'
grep -q '<svg' plot.SVG
grep -q '>水位 101.01 m</text>' plot.SVG
[ ! -e plot.bmp ]
[ "$(ls -A | grep -v '^\.std' | sort | tr '\n' ' ')" = "bin old.gif plain plot.SVG plot.jpg plot.png plot2.JPEG section.txt " ]
