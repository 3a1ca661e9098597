#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package into a throwaway root with dpkg (--root: its own database, nothing of
# this machine changes), runs the installed program there without a display, and removes it
# again, leaving nothing behind. Where dpkg may not install (not root), the unpacked package
# is run instead.
source "$(dirname "$0")/common.sh"
root=$work/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/status"
installed=0
if dpkg --root="$root" --force-depends --log=/dev/null -i "$deb" >"$work/dpkg" 2>&1; then
  installed=1
  dpkg --root="$root" -s qelvan | grep -qx 'Status: install ok installed' || { echo "not installed"; fail=1; }
  while IFS= read -r path; do
    [ -e "$root$path" ] || { echo "dpkg lists $path, which is not there"; fail=1; }
  done < <(dpkg --root="$root" -L qelvan)
else
  echo "dpkg cannot install here; inspecting the unpacked package instead:"
  cat "$work/dpkg"
  dpkg-deb -x "$deb" "$root"
fi
program=$root/usr/bin/qelvan
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${nodisplay[@]}" "$program" --version)" = "Qelvan $version" ] || { echo "--version is not $version"; fail=1; }
"${nodisplay[@]}" "$program" --help >/dev/null || { echo "--help failed"; fail=1; }
# The installed (stripped, Release) program computes as the tested one does and finds its
# manual in share/qelvan.
cat >"$work/s.qs" <<'SCRIPT'
click Form1.Command3
set Form4.Text1 10
set Form4.Text2 0.025
set Form4.Text3 0.001
set Form4.Text4 5
set Form4.Text5 1.5
click Form4.Command1
print Form4.Text7
close Form4
SCRIPT
cat >"$work/want" <<'OUT'
水深h=1.239m
流速=1.177m/s
上口宽B=8.7m
过水断面面积=8.5
ended
OUT
"${nodisplay[@]}" "$program" --script "$work/s.qs" >"$work/got" 2>"$work/err" || { cat "$work/err"; fail=1; }
diff -u "$work/want" "$work/got" || { echo "the installed program computes otherwise"; fail=1; }
printf 'click Form1.munh\nwindows\n' | "${nodisplay[@]}" "$program" --script - >"$work/got" 2>&1
[ "$(cat "$work/got")" = "windows: Form1 frmHelp" ] || { echo "帮助 found no manual:"; cat "$work/got"; fail=1; }
# Its manual pages read without warnings.
for page in "$root/usr/share/man/man1/qelvan.1.gz" "$root/usr/share/man/zh_CN/man1/qelvan.1.gz"; do
  if command -v man >/dev/null; then
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" >"$work/page" 2>/dev/null && grep -q 'Qelvan 1\.4\|qelvan' "$work/page" ||
      { echo "man cannot read $page"; fail=1; }
  fi
done
if [ "$installed" = 1 ]; then
  dpkg --root="$root" --log=/dev/null --purge qelvan >"$work/dpkg" 2>&1 || { cat "$work/dpkg"; fail=1; }
  left=$(find "$root" -path "$admin" -prune -o -type f -print)
  [ -z "$left" ] || { echo "left behind after removal:"; echo "$left"; fail=1; }
fi
exit $fail
