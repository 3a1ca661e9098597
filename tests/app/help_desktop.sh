#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 帮助 with a desktop that cannot open HTML: a stand-in xdg-open that fails is first on PATH,
# and the test program (help_desktop.cpp) runs on X11 under Xvfb. Skipped (77) without
# xvfb-run.
#   help_desktop.sh PROGRAM
set -u
program=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<'STANDIN'
#!/bin/sh
# The desktop's opener of documents, failing as on a desktop without a browser.
printf '%s\n' "$*" >>"$QELVAN_XDG_OPEN_CALLS"
echo "xdg-open: no method available for opening '$*'" >&2
exit 3
STANDIN
chmod +x "$work/bin/xdg-open"
env -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
    -u GNOME_DESKTOP_SESSION_ID PATH="$work/bin:$PATH" QELVAN_XDG_OPEN_CALLS="$work/calls" \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$work/calls"
