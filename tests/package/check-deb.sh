#!/usr/bin/env bash
# Inspects the Debian package that ./scripts/package built: its file list, its dependencies
# and its desktop entry. Skipped (exit 77) while no package has been built.
set -u
build=$1
deb=$(ls "$build"/qelvan_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "no package built: run ./scripts/package"; exit 77; }
fail=0
files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for want in ./usr/bin/qelvan ./usr/share/qelvan/help.html \
            ./usr/share/qelvan/samples/natural-river.txt \
            ./usr/share/qelvan/samples/floodplain-river.txt \
            ./usr/share/applications/qelvan.desktop \
            ./usr/share/icons/hicolor/scalable/apps/qelvan.svg; do
  grep -qx "$want" <<<"$files" || { echo "missing $want"; fail=1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-wqy-zenhei fonts-arphic-ukai \
           qt6-translations-l10n; do
  grep -q "$dep" <<<"$depends" || { echo "no dependency on $dep"; fail=1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
entry="$work/usr/share/applications/qelvan.desktop"
# Hints count too: one about several main categories means the entry shows twice in menus.
report=$(desktop-file-validate "$entry" 2>&1) || fail=1
[ -z "$report" ] || { echo "$report"; fail=1; }
main=$(sed -n 's/^Categories=//p' "$entry" | tr ';' '\n' |
       grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility')
[ "$main" = 1 ] || { echo "the desktop entry names $main main categories, not one"; fail=1; }
exit $fail
