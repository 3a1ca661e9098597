#!/usr/bin/env bash
# Script mode writes nothing on standard error when the script has no error, also where no
# desktop session made a runtime folder (XDG_RUNTIME_DIR unset), and leaves no folder behind
# however it ends: every run, killed or not, uses the one folder of the user.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
printf 'click Form1.Command3\nprint Form4\nclick Form4.Command3\n' >"$work/s.qs"
run() { (cd "$work" && env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$program" "$@"); }
fail=0
run --script s.qs >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" = 0 ] || { echo "exit status $rc"; fail=1; }
[ -s "$work/err" ] && { echo "standard error:"; cat "$work/err"; fail=1; }
[ "$(cat "$work/out")" = "$(printf '均匀流\nended')" ] || { echo "output:"; cat "$work/out"; fail=1; }
# Runs killed while they wait for their next line.
mkfifo "$work/lines"
for k in 1 2 3; do
  env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$program" --script - <"$work/lines" >/dev/null 2>&1 &
  pid=$!
  exec 3>"$work/lines"
  printf 'click Form1.Command3\n' >&3
  sleep 1
  kill -9 "$pid"
  wait "$pid" 2>/dev/null
  exec 3>&-
done
run --script s.qs >/dev/null 2>&1
folders=$(ls -d "$work"/tmp/qelvan-runtime-* 2>/dev/null | wc -l)
[ "$folders" = 1 ] || { echo "$folders runtime folders in the temporary folder:"; ls -la "$work/tmp"; fail=1; }
exit $fail
