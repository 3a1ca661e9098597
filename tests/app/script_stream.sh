#!/usr/bin/env bash
# Script mode reads its script as a stream: each line is performed as soon as it has come,
# so a program that feeds lines can wait for each answer; a line longer than 1 MiB is a
# script error found without reading the rest (an endless source included).
set -u
program=$1
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail=0

mkfifo "$work/in" "$work/out"
"$program" --script - <"$work/in" >"$work/out" 2>"$work/err" &
pid=$!
exec 3>"$work/in" 4<"$work/out"
printf 'click Form1.Command3\nprint Form4\n' >&3
# the answer comes while standard input is still open
if read -r -t 20 answer <&4; then
  [ "$answer" = "均匀流" ] || { echo "answered: $answer"; fail=1; }
else
  echo "no answer while the script's input stays open"; fail=1
fi
printf 'click Form4.Command3\n' >&3
read -r -t 20 answer <&4
[ "${answer:-}" = "ended" ] || { echo "then: ${answer:-nothing}"; fail=1; }
exec 3>&-
wait "$pid"; rc=$?
[ "$rc" = 0 ] || { echo "exit status $rc"; fail=1; }

# an endless line: a script error after 1 MiB, the rest never read
timeout 60 "$program" --script /dev/zero >"$work/zero.out" 2>"$work/zero.err"
rc=$?
[ "$rc" = 2 ] || { echo "/dev/zero: exit status $rc"; fail=1; }
grep -q '^script line 1: line longer than 1048576 bytes$' "$work/zero.err" ||
  { echo "/dev/zero: standard error:"; head -c 300 "$work/zero.err"; fail=1; }

# a line of exactly 1 MiB is read whole (an unknown verb), one more byte is too long
head -c 1048576 /dev/zero | tr '\0' 'x' >"$work/long.qs"
printf '\n' >>"$work/long.qs"
"$program" --script "$work/long.qs" >/dev/null 2>"$work/long.err"
grep -q '^script line 1: unknown verb' "$work/long.err" || { echo "1 MiB line:"; head -c 200 "$work/long.err"; fail=1; }
head -c 1048577 /dev/zero | tr '\0' 'x' >"$work/longer.qs"
printf '\nclick Form1.Command3\n' >>"$work/longer.qs"
"$program" --script "$work/longer.qs" >/dev/null 2>"$work/longer.err"
grep -q '^script line 1: line longer than' "$work/longer.err" || { echo "longer line:"; head -c 200 "$work/longer.err"; fail=1; }
exit $fail
