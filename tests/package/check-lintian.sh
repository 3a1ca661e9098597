#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian finds no error and no warning in the package nor in its qelvan-dbgsym, and, with
# every tag shown (-EIL +pedantic), nothing but informational tags (I:) and notes.
source "$(dirname "$0")/common.sh"
command -v lintian >/dev/null || { echo "lintian is not installed (./scripts/setup.sh installs it)"; exit 1; }
for package in "$deb" ${dbgsym:+"$dbgsym"}; do
  lintian --fail-on error,warning -EIL +pedantic --tag-display-limit 0 "$package" \
          >"$work/tags" 2>"$work/err"
  rc=$?
  echo "== $(basename "$package")"
  cat "$work/tags"
  grep -v 'running with root privileges is not recommended' "$work/err"
  [ "$rc" = 0 ] || { echo "lintian failed (status $rc)"; fail=1; }
  if grep -qE '^[EWPXO]: ' "$work/tags"; then
    echo "lintian shows more than informational tags"; fail=1
  fi
done
exit $fail
