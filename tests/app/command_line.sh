#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line without a display: --help, --version and usage errors are answered
# before any window is made, so they work on a server (DISPLAY, WAYLAND_DISPLAY and
# QT_QPA_PLATFORM unset: a QApplication would abort there, status 134, for want of a
# platform). Each row: the arguments, the exit status, what standard output and standard
# error must hold (extended regular expressions over the whole text; "-" for empty).
#   command_line.sh PROGRAM VERSION
set -u
program=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'print Form1\n' >"$work/s.qs"
fail=0
row() {
  local want_rc=$1 want_out=$2 want_err=$3
  shift 3
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
     "$program" "$@" >"$work/out" 2>"$work/err" </dev/null)
  local rc=$?
  local what="qelvan $*"
  if [ "$rc" != "$want_rc" ]; then
    echo "$what: exit status $rc, expected $want_rc"; fail=1
  fi
  for stream in out err; do
    local want
    [ $stream = out ] && want=$want_out || want=$want_err
    if [ "$want" = - ]; then
      [ -s "$work/$stream" ] && { echo "$what: standard $stream should be empty:"; cat "$work/$stream"; fail=1; }
    elif ! tr '\n' '\r' <"$work/$stream" | grep -qE "$want"; then
      echo "$what: standard $stream does not match /$want/:"; cat "$work/$stream"; fail=1
    fi
  done
}
usage='^qelvan: .*用法：qelvan \[选项\] \[文件\]'
#   status  standard output                          standard error         arguments
row 0  "^用法：qelvan \[选项\] \[文件\].*--help.*--version.*--script 脚本文件" - --help
row 0  "^用法：qelvan \[选项\] \[文件\]"                 -                      -h
row 0  "^Qelvan ${version//./\\.}"$'\r'"$"               -                      --version
row 0  "^Qelvan ${version//./\\.}"$'\r'"$"               -                      -v
row 0  "^Qelvan ${version//./\\.}"$'\r'"$"               -                      -platform offscreen --version
row 2  -  "$usage"'.*--help'                                                    --bogus
row 2  -  "^qelvan: 未知选项“bogus”"                                             --bogus
row 2  -  "^qelvan: 未知选项“x”"                                                 -x
row 2  -  "^qelvan: .*--script"                                                 --script
row 2  -  "$usage"                                                              --script=
row 2  -  "$usage"                                                              --script s.qs project.qelvan
row 2  -  "$usage"                                                              one.qelvan two.qelvan
row 2  -  "^cannot read script missing\.qs"                                     --script missing.qs
# Script mode still needs no display: it draws off screen.
row 0  "^Qelvan"                                          -                      --script s.qs
exit $fail
