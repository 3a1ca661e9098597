#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What software centres read of the package: the AppStream metainfo (appstreamcli validate
# and validate-tree over the unpacked package), its screenshots (committed PNG files of the
# sizes the metainfo gives), the desktop entry, the icons and the MIME type of projects.
source "$(dirname "$0")/common.sh"
source_tree=$(cd "$(dirname "$0")/../.." && pwd)
unpack
root=$work/root
metainfo=$root/usr/share/metainfo/io.github.qelvan.Qelvan.metainfo.xml
appstreamcli validate --no-net --pedantic --explain "$metainfo" || { echo "appstreamcli validate failed"; fail=1; }
appstreamcli validate-tree --no-net --explain "$root" || { echo "appstreamcli validate-tree failed"; fail=1; }
# Each screenshot is a committed PNG of packaging/screenshots, of the size the metainfo says.
shots=$(grep -o '<image type="source"[^<]*</image>' "$metainfo")
[ -n "$shots" ] || { echo "the metainfo has no screenshots"; fail=1; }
while IFS= read -r image; do
  [ -n "$image" ] || continue
  name=$(sed 's|</image>||; s|.*/||' <<<"$image")
  size=$(sed -n 's/.*width="\([0-9]*\)" height="\([0-9]*\)".*/\1x\2/p' <<<"$image")
  png=$source_tree/packaging/screenshots/$name
  if [ ! -f "$png" ]; then echo "screenshot $name is not in packaging/screenshots"; fail=1; continue; fi
  [ "$(png_size "$png")" = "$size" ] || { echo "$name is $(png_size "$png"), the metainfo says $size"; fail=1; }
done <<<"$shots"
# The manual's pictures are installed beside it.
for picture in $(grep -o 'src="screenshots/[^"]*"' "$root/usr/share/qelvan/help.html" | sed 's/src="//; s/"$//'); do
  [ -f "$root/usr/share/qelvan/$picture" ] || { echo "the manual's $picture is not installed"; fail=1; }
done
# The name and summary in English and Chinese.
for tag in name summary; do
  grep -q "<$tag>" "$metainfo" && grep -q "<$tag xml:lang=\"zh_CN\">" "$metainfo" ||
    { echo "no $tag in both languages"; fail=1; }
done
# The desktop entry the metainfo launches, with its icon at every size of the theme.
desktop-file-validate "$root/usr/share/applications/qelvan.desktop" || fail=1
for size in 16 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/qelvan.png" ] || { echo "no ${size}px icon"; fail=1; }
done
# Project files (*.qelvan, JSON) are known by their MIME type once the database is built.
cp -r "$root/usr/share/mime" "$work/mime"
update-mime-database "$work/mime" >/dev/null 2>&1 || { echo "update-mime-database refused qelvan.xml"; fail=1; }
grep -q '^50:application/x-qelvan-project:\*\.qelvan$' "$work/mime/globs2" ||
  { echo "*.qelvan is not application/x-qelvan-project"; cat "$work/mime/globs2"; fail=1; }
grep -q 'qelvan-project' "$work/mime/magic" || { echo "no magic for projects"; fail=1; }
grep -q '^application/x-qelvan-project application/json$' "$work/mime/subclasses" ||
  { echo "a project is not JSON to the MIME database"; fail=1; }
exit $fail
