#!/usr/bin/env bash
# Tables of cases through `qelvan batch` on every core, beside the same cases computed one by
# one in the window through script mode: 100 000 trapezoid cases, and 1 000 depth searches in
# a surveyed section of 2 000 points with depths up to 6 m.
#   bench/batch_cases.sh QELVAN
set -euo pipefail
qelvan=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The trapezoid: discharges from 1 to 100 m3/s.
awk 'BEGIN { print "工况,Q (m3/s),n,i,b (m),m,B (m)";
             for (k = 0; k < 100000; ++k) printf "c%d,%.2f,0.025,0.001,5,1.5,\n", k, 1 + (k % 991) * 0.1 }' \
  > trapezoid.csv
# A valley 1 000 m wide rising 8 m to its ends, a main channel 40 m wide and 3 m deep in its
# middle; discharges from 5 m3/s (about 0.5 m deep) to 4 000 m3/s (about 6 m).
awk 'BEGIN { srand(20240611); n = 2000; centre = (n - 1) * 0.25; half = 20; print n;
             for (k = 0; k < n; ++k) { x = k * 0.5; off = x < centre ? centre - x : x - centre;
               y = 103 + 8 * (off / centre) ^ 2; if (off < half) y = 100 + 3 * (off / half) ^ 2;
               else y += (rand() - 0.5) * 0.1;
               printf "%.3f,%.3f\n", x, y } }' > section.txt
awk 'BEGIN { print "工况,Q (m3/s),n,i,断面文件";
             for (k = 0; k < 1000; ++k) printf "c%d,%.2f,0.03,0.001,section.txt\n", k, 5 * exp(log(800) * k / 999) }' \
  > natural.csv

# The same cases one by one in the window: the first rows of each file.
awk -F, 'NR == 1 { print "click Form1.Command3"; next } NR > 2001 { exit }
         { printf "set Form4.Text1 %s\nset Form4.Text2 %s\nset Form4.Text3 %s\nset Form4.Text4 %s\nset Form4.Text5 %s\nset Form4.Text6 %s\nclick Form4.Command1\nprint Form4.Text7\n", $2, $3, $4, $5, $6, $7 }' \
  trapezoid.csv > trapezoid.qs
awk -F, 'NR == 1 { print "click Form1.Command6\nfile section.txt\nclick jyl.Command4"; next } NR > 201 { exit }
         { printf "set jyl.Text8 %s\nset jyl.Text9 %s\nset jyl.Text10 %s\nclick jyl.Command5\nprint jyl.Text2\n", $2, $3, $4 }' \
  natural.csv > natural.qs

# Wall time of a command, the best of three runs as for the scripts of scripts/bench.
seconds() {
  local start end t best=""
  for _ in 1 2 3; do
    start=$(date +%s.%N)
    "$@" > /dev/null 2>&1 || true
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
  done
  echo "$best"
}
line() {
  printf '%-44s %7d %9.3f s %10.0f/s\n' "$1" "$2" "$3" "$(echo "$2 / $3" | bc -l)"
}
printf '%-44s %7s %11s %12s\n' "tables of cases" cases time "cases/s"
line "trapezoid, qelvan batch ($(nproc) cores)" 100000 "$(seconds "$qelvan" batch trapezoid trapezoid.csv -o out.csv)"
line "trapezoid, one by one in script mode" 2000 "$(seconds "$qelvan" --script trapezoid.qs)"
line "natural 2 000 points, qelvan batch" 1000 "$(seconds "$qelvan" batch natural natural.csv -o out.csv)"
line "natural 2 000 points, one by one in script" 200 "$(seconds "$qelvan" --script natural.qs)"
"$qelvan" batch natural natural.csv -o out.csv 2>/dev/null && echo "natural: every case computed"
