# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package checks (check-*.sh BUILD): finds the package that ./scripts/package
# left in BUILD, or skips the check (exit 77) while none has been built; makes a work folder
# removed at exit. Sets: deb (the package), dbgsym (its debugging symbols, if built), work,
# version (of the package), fail=0.
set -u
build=$1
deb=$(ls "$build"/qelvan_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "no package built: run ./scripts/package"; exit 77; }
dbgsym=$(ls "$build"/qelvan-dbgsym_*.*deb 2>/dev/null | head -n 1)
version=$(dpkg-deb -f "$deb" Version)
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail=0
# The package's files unpacked into $work/root.
unpack() {
  mkdir -p "$work/root"
  dpkg-deb -x "$deb" "$work/root"
}
# Width and height of a PNG file, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}
