#!/usr/bin/env bash
# Script mode writes nothing on standard error when the script has no error, also where no
# desktop session made a runtime folder (XDG_RUNTIME_DIR unset), and leaves no folder behind.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'click Form1.Command3\nprint Form4\nclick Form4.Command3\n' >"$work/s.qs"
before=$(ls -d /tmp/qelvan-runtime-* 2>/dev/null | wc -l)
(cd "$work" && env -u XDG_RUNTIME_DIR "$program" --script s.qs >"$work/out" 2>"$work/err")
rc=$?
after=$(ls -d /tmp/qelvan-runtime-* 2>/dev/null | wc -l)
fail=0
[ "$rc" = 0 ] || { echo "exit status $rc"; fail=1; }
[ -s "$work/err" ] && { echo "standard error:"; cat "$work/err"; fail=1; }
[ "$(cat "$work/out")" = "$(printf '均匀流\nended')" ] || { echo "output:"; cat "$work/out"; fail=1; }
[ "$after" -le "$before" ] || { echo "a runtime folder was left behind"; fail=1; }
exit $fail
