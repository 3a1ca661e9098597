#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshots of the AppStream metainfo and the manual with script mode's grab:
# the windows as the program draws them on its off-screen screen, with the worked examples
# of the manual computed. Run after a build and commit the PNG files:
#   packaging/screenshots/make.sh [PROGRAM]     (default: ./build/qelvan)
# The metainfo gives each picture's size: update its width and height when they change.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=${1:-$root/build/qelvan}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/src/assets/samples/natural-river.txt" "$work/"
cd "$work"
# Drawn at twice the scale, as on a high-density screen, for sharp pictures.
QT_SCALE_FACTOR=2 "$program" --script - <<SCRIPT
grab Form1 $here/main-menu.png
click Form1.Command6
file natural-river.txt
click jyl.Command4
click jyl.Command5
grab jyl $here/natural-section.png
click jyl.Command2
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
grab Form4 $here/trapezoid.png
close Form4
SCRIPT
for png in "$here"/*.png; do
  printf '%s ' "$(basename "$png")"
  od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
done
