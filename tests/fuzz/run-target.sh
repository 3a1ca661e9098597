#!/usr/bin/env bash
# Runs one fuzz target briefly: first every reproducer in DIR/crashes (each must now pass),
# then fuzzing for SECONDS from the corpus in DIR/corpus. New inputs go to a scratch corpus;
# a finding is written to the scratch folder and its path printed.
#   run-target.sh BINARY DIR SECONDS
set -u
binary=$1
dir=$2
seconds=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/qelvan-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

if compgen -G "$dir/crashes/*" >/dev/null; then
  "$binary" -runs=1 "$dir"/crashes/* >"$work/replay.log" 2>&1 || {
    cat "$work/replay.log"; echo "a reproducer in $dir/crashes fails again"; exit 1; }
fi

mkdir -p "$work/corpus" "$dir/corpus"
if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
     -artifact_prefix="$work/" "$work/corpus" "$dir/corpus" >"$work/fuzz.log" 2>&1; then
  tail -n 60 "$work/fuzz.log"
  for f in "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-*; do
    [ -e "$f" ] || continue
    mkdir -p "$dir/crashes"
    cp "$f" "$dir/crashes/"
    echo "reproducer kept: $dir/crashes/$(basename "$f")"
  done
  exit 1
fi
grep -E '^stat::number_of_executed_units' "$work/fuzz.log"
exit 0
