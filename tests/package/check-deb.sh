#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inspects the Debian package that ./scripts/package built: its files, its dependencies,
# its desktop entry, the program stripped with its symbols in qelvan-dbgsym. Skipped (exit
# 77) while no package has been built.
source "$(dirname "$0")/common.sh"
files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for want in ./usr/bin/qelvan ./usr/share/qelvan/help.html \
            ./usr/share/qelvan/samples/natural-river.txt \
            ./usr/share/qelvan/samples/floodplain-river.txt \
            ./usr/share/applications/qelvan.desktop \
            ./usr/share/icons/hicolor/scalable/apps/qelvan.svg \
            ./usr/share/metainfo/io.github.qelvan.Qelvan.metainfo.xml \
            ./usr/share/mime/packages/qelvan.xml \
            ./usr/share/man/man1/qelvan.1.gz ./usr/share/man/zh_CN/man1/qelvan.1.gz \
            ./usr/share/doc/qelvan/changelog.gz ./usr/share/doc/qelvan/copyright; do
  grep -qx "$want" <<<"$files" || { echo "missing $want"; fail=1; }
done
for size in 16 24 32 48 64 128 256; do
  grep -qx "./usr/share/icons/hicolor/${size}x${size}/apps/qelvan.png" <<<"$files" ||
    { echo "missing the ${size}x${size} icon"; fail=1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-wqy-zenhei fonts-arphic-ukai \
           qt6-translations-l10n; do
  grep -q "$dep" <<<"$depends" || { echo "no dependency on $dep"; fail=1; }
done
[ "$(dpkg-deb -f "$deb" Version)" = "$(dpkg-parsechangelog -l "$(dirname "$0")/../../packaging/debian/changelog" -S Version)" ] ||
  { echo "the package's version is not the changelog's"; fail=1; }
unpack
root=$work/root
entry="$root/usr/share/applications/qelvan.desktop"
# Hints count too: one about several main categories means the entry shows twice in menus.
report=$(desktop-file-validate "$entry" 2>&1) || fail=1
[ -z "$report" ] || { echo "$report"; fail=1; }
main=$(sed -n 's/^Categories=//p' "$entry" | tr ';' '\n' |
       grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility')
[ "$main" = 1 ] || { echo "the desktop entry names $main main categories, not one"; fail=1; }
grep -qx 'MimeType=application/x-qelvan-project;' "$entry" || { echo "no MIME type in the desktop entry"; fail=1; }
grep -qE '^Exec=qelvan %[fFuU]$' "$entry" || { echo "the desktop entry passes no file"; fail=1; }
# The program is stripped, and the package under 1 MiB (unstripped it was about 12 MiB); the
# symbols are in qelvan-dbgsym, found by the program's build id.
program=$root/usr/bin/qelvan
readelf -S "$program" | grep -qE '\.(debug_info|symtab)' && { echo "the program is not stripped"; fail=1; }
bytes=$(stat -c %s "$deb")
[ "$bytes" -lt 1048576 ] || { echo "the package has $bytes bytes, more than 1 MiB"; fail=1; }
id=$(readelf -n "$program" | sed -n 's/.*Build ID: *//p')
if [ -z "$dbgsym" ]; then
  echo "no qelvan-dbgsym package beside the package"; fail=1
elif ! dpkg-deb -c "$dbgsym" | grep -q "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug$"; then
  echo "qelvan-dbgsym has no symbols for build id $id"; fail=1
fi
# Every PNG icon has the size its folder names.
for icon in "$root"/usr/share/icons/hicolor/*x*/apps/qelvan.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  [ "$(png_size "$icon")" = "$folder" ] || { echo "$icon is $(png_size "$icon")"; fail=1; }
done
exit $fail
