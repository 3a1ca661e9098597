# the figures in their formats, the SVG with the level and the widths of the parts at the
# depth of 4.5 m (level 102.50 m; main channel 80 − 50 = 30 m between the bank points; the
# water surface from 20 m, where the ground stands at the level, to 95 + 25 · 0.3 / 2.3 =
# 98.26 m, so 78.26 − 30 = 48.26 m of floodplain); 否 and the refused name wrote nothing;
# the stale plot was saved once the question was answered 是, the same figure as before
set -e
signature() { head -c "$2" "$1" | od -An -tx1 | tr -d ' \n'; }
[ "$(signature section.png 8)" = 89504e470d0a1a0a ]
[ "$(signature section.jpeg 3)" = ffd8ff ]
head -c 5 section.svg | grep -qx '<?xml'
grep -q '>水位 102.50 m</text>' section.svg
grep -q '>主槽宽 30.00 m</text>' section.svg
grep -q '>滩地宽 48.26 m（两岸合计）</text>' section.svg
cmp section.png stale.png
[ "$(ls -A | grep -v '^\.std' | sort | tr '\n' ' ')" = "bin kept.png river.txt section.jpeg section.png section.svg stale.png " ]
