#!/usr/bin/env bash
# Runs one golden script-mode test: NAME.qs beside
#   NAME.out       expected standard output (the work folder shows as <tmp>)
#   NAME.rc        expected exit status (0 when missing)
#   NAME.err       expected "script line" messages on standard error
#   NAME.setup/    files copied into the work folder before the run
#   NAME.prep.sh   commands run in the work folder before the run
#   NAME.ulimit    limits of the run, as arguments of ulimit (e.g. "-f 1": files of 1 KiB)
#   NAME.check.sh  commands run in the work folder after the run; failing fails the test
#   NAME.expect/   files the run must leave in the work folder, byte for byte
#   NAME.nohelp    present: the program runs without its help document
# The program runs from a copy in <tmp>/bin, in the work folder <tmp>.
set -u
program=$1
script=$2
base=${script%.qs}
name=$(basename "$base")
work=$(mktemp -d "${TMPDIR:-/tmp}/qelvan-$name.XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$program" "$work/bin/qelvan"
[ -e "$base.nohelp" ] || cp "$(dirname "$program")/help.html" "$work/bin/help.html"
[ -d "$base.setup" ] && cp -a "$base.setup/." "$work/"
if [ -f "$base.prep.sh" ]; then (cd "$work" && bash "$base.prep.sh") || { echo "prep failed"; exit 1; }; fi

limits=()
[ -f "$base.ulimit" ] && read -r -a limits <"$base.ulimit"
(cd "$work" && { [ ${#limits[@]} -eq 0 ] || ulimit "${limits[@]}"; } &&
  "$work/bin/qelvan" --script "$script" >"$work/.stdout" 2>"$work/.stderr" </dev/null)
rc=$?
fail=0
want_rc=0
[ -f "$base.rc" ] && want_rc=$(cat "$base.rc")
if [ "$rc" != "$want_rc" ]; then
  echo "exit status $rc, expected $want_rc"; cat "$work/.stderr"; fail=1
fi
sed "s|$work|<tmp>|g" "$work/.stdout" >"$work/.stdout.norm"
if ! diff -u "$base.out" "$work/.stdout.norm"; then fail=1; fi
if [ -f "$base.err" ]; then
  grep '^script line' "$work/.stderr" >"$work/.stderr.lines"
  diff -u "$base.err" "$work/.stderr.lines" || fail=1
fi
if [ -d "$base.expect" ]; then
  while IFS= read -r -d '' f; do
    rel=${f#"$base.expect/"}
    if ! cmp "$f" "$work/$rel"; then
      echo "file $rel differs:"; diff <(od -c "$f") <(od -c "$work/$rel" 2>&1) | head -20; fail=1
    fi
  done < <(find "$base.expect" -type f -print0)
fi
if [ -f "$base.check.sh" ]; then
  (cd "$work" && bash "$base.check.sh") || { echo "check failed"; fail=1; }
fi
exit $fail
