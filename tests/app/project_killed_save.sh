#!/usr/bin/env bash
# A run killed while it saves a project leaves the project file whole: the old or the new
# one, never a mixture or nothing. Each run saves a large project over and over, with its
# texts changed in between, and is killed at a moment drawn at random; the file left must
# then open. (writeWhole itself is killed at random instants of large writes in
# killed_write_test; this checks that the project is saved through it.)
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail=0

# The project's 备注 of 60 kB, different at each save.
size=60000
big() { head -c $size /dev/zero | tr '\0' "$1"; }
{
  echo "click Form1.mnuInfo"
  for k in $(seq 1 100); do
    echo "set frmProject.Text5 $(big $((k % 9 + 1)))"
    echo "click frmProject.Command1"
    echo "project save p.qelvan"
    echo "click Form1.mnuInfo"
  done
} >saves.qs
printf 'project open p.qelvan\nclick Form1.mnuInfo\nprint frmProject.Text5\n' >open.qs

for run in $(seq 1 6); do
  rm -f p.qelvan
  "$program" --script saves.qs >/dev/null 2>&1 &
  pid=$!
  # wait for the first save, then kill within the next second
  for _ in $(seq 1 400); do [ -s p.qelvan ] && break; sleep 0.05; done
  sleep "$((RANDOM % 2)).$((RANDOM % 10))$((RANDOM % 10))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -s p.qelvan ] || { echo "run $run: no project file left"; fail=1; continue; }
  text=$("$program" --script open.qs 2>&1)
  digits=$(printf '%s' "$text" | tr -d '\n' | wc -c)
  case "$text" in
    message*) echo "run $run: the file left does not open: $(head -c 200 <<<"$text")"; fail=1 ;;
    *) [ "$digits" = $size ] || { echo "run $run: a text of $digits characters"; fail=1; } ;;
  esac
done
exit $fail
