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
# Tables for the batch command: two cases that compute around one that fails (n = 0), and
# a table with a column no input has.
printf '工况,Q (m3/s),n,i,b (m),m,B (m)\n甲,10,0.025,0.001,5,1.5,\n乙,10,0,0.001,5,1.5,\n丙,1,0.025,0.001,5,1.5,\n' \
  >"$work/floods.csv"
printf '工况,Q,n,i,b,m,B,v\n甲,10,0.025,0.001,5,1.5,,1\n' >"$work/extra.csv"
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
# The batch command: no display either.
batch_usage='^用法：'$'\r''  qelvan batch --list'
row 0  "$batch_usage"                                     -                      batch --help
row 2  -                                                  "$batch_usage"         batch
row 2  -                                                  "$batch_usage"         batch trapezoid
row 2  -                                                  "$batch_usage"         batch trapezoid floods.csv -x
row 2  -                                                  "$batch_usage"         batch trapezoid floods.csv -j many
row 0  "^[a-z-]+"$'\t'"[^\r]+\r.*"$'\r'"trapezoid"$'\t'"梯形断面均匀流"$'\r'  -  batch --list
row 0  "^工况,Q \(m3/s\),n,i,b \(m\),m,B \(m\)"$'\r'"+$"      -                      batch --template trapezoid
row 2  -                              "^没有名为“trapezium”的计算（qelvan batch --list 列出全部）" batch --template trapezium
row 2  -                              "^没有名为“trapezium”的计算"                      batch trapezium floods.csv
row 2  -                              "^无法读取文件：missing\.csv"$'\r'"$"             batch trapezoid missing.csv
row 2  -                              "^无法读取文件：\."$'\r'"$"                      batch trapezoid .
row 2  -                              "^extra\.csv：第 1 行：不认识的列“v”"             batch trapezoid extra.csv
# every case in the output, the failing one with its reason; on standard error that one alone
row 1  "^工况,.*,说明"$'\r'"+甲,10,.*水深h=1\.239m.*"$'\r'"+乙,10,0,.*,\"第 1 步.*"$'\r'"+丙,1,.*水深h=0\.328m" \
       "^第 3 行（乙）：第 1 步（试算水深 h = 0 m）：[^\r]*"$'\r'"请检查：[^\r]*"$'\r'"$"  batch trapezoid floods.csv
row 1  -                              "^第 3 行（乙）"                                  batch trapezoid floods.csv -o floods.xlsx -j 1
row 2  -                              "^第 3 行（乙）.*"$'\r'"无法写入文件：nowhere/out\.csv"                 batch trapezoid floods.csv -o nowhere/out.csv
# (the rows that failed are told before the output that could not be written)
# the workbook holds the depth of 甲 as a number, under its heading with the unit
unzip -p "$work/floods.xlsx" xl/sharedStrings.xml | grep -q 'h (m)' &&
  unzip -p "$work/floods.xlsx" xl/worksheets/sheet2.xml | grep -q '<c r="I2" s="[0-9]*"><v>1\.2388999999998' ||
  { echo "qelvan batch -o floods.xlsx: no depth 1.2389 m of 甲 in the workbook"; fail=1; }
# on a terminal, standard error tells how many cases are done (script(1) gives it one)
if command -v script >/dev/null; then
  (cd "$work" && script -qec "'$program' batch trapezoid floods.csv -o tty.csv" /dev/null) \
    >"$work/tty" 2>&1
  grep -q '已计算 [0-9]* / 3 个工况' "$work/tty" ||
    { echo "qelvan batch on a terminal: no progress"; cat "$work/tty"; fail=1; }
fi
# Script mode still needs no display: it draws off screen.
row 0  "^Qelvan"                                          -                      --script s.qs
exit $fail
