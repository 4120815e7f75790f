#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the task-bar test under Xvfb with openbox as the window manager.
# Usage: barra.sh TEST-BINARY
set -eu
test_binario=$1
for p in xvfb-run openbox xprop; do
    command -v "$p" >/dev/null || { echo "manca $p (scripts/dipendenze.sh test)"; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" sh -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    # The window manager is ready once it has named itself on the root window.
    for i in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb "$0"; codice=$?
    kill $wm
    exit $codice' "$test_binario"
