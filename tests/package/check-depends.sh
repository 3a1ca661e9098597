#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's Depends are what dpkg-shlibdeps finds for the program, each with its version,
# and besides them only what the program loads at run time without linking it: Qt's platform
# plugins, the CJK fonts and Qt's Chinese translations.
source "$(dirname "$0")/common.sh"
runtime="fonts-arphic-ukai fonts-wqy-zenhei qt6-qpa-plugins qt6-translations-l10n"
unpack
mkdir "$work/debian"
printf 'Source: qelvan\n\nPackage: qelvan\nArchitecture: any\n' >"$work/debian/control"
shlibs=$(cd "$work" && dpkg-shlibdeps -O -e root/usr/bin/qelvan 2>"$work/err") ||
  { cat "$work/err"; echo "dpkg-shlibdeps failed"; exit 1; }
shlibs=${shlibs#shlibs:Depends=}
split() { tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$' | sort -u; }
split <<<"$shlibs" >"$work/wanted"
for p in $runtime; do echo "$p"; done >>"$work/wanted"
sort -u -o "$work/wanted" "$work/wanted"
dpkg-deb -f "$deb" Depends | split >"$work/given"
if ! diff -u "$work/wanted" "$work/given"; then
  echo "Depends (+) differ from dpkg-shlibdeps and the run-time packages (-)"; fail=1
fi
grep -q 'libqt6widgets6 (>= ' "$work/given" || { echo "no versioned dependency on libqt6widgets6"; fail=1; }
exit $fail
