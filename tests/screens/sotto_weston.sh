#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as the client of a Wayland desktop of its own: Debian's weston with its
# headless backend, on a private socket, stopped at the end. Without weston the test is
# skipped (exit 77).
# Usage: sotto_weston.sh COMMAND [ARGUMENT...]
set -euo pipefail
if ! command -v weston >/dev/null; then
  echo "weston non è installato: prova saltata (scripts/dipendenze.sh test lo installa)"
  exit 77
fi

# Wayland's socket lives in a folder only its user may read.
cartella=$(mktemp -d)
presa=schede-weston-$$
export XDG_RUNTIME_DIR=$cartella
weston --backend=headless-backend.so --socket="$presa" --width=1024 --height=768 \
  --idle-time=0 --no-config >"$cartella/weston.log" 2>&1 </dev/null &
compositore=$!
fine() {
  kill "$compositore" 2>/dev/null || true
  wait "$compositore" 2>/dev/null || true
  rm -rf "$cartella"
}
trap fine EXIT

for _ in $(seq 100); do
  [ -S "$cartella/$presa" ] && break
  if ! kill -0 "$compositore" 2>/dev/null; then
    cat "$cartella/weston.log" >&2
    echo "weston non è partito" >&2
    exit 1
  fi
  sleep 0.1
done
[ -S "$cartella/$presa" ] || { cat "$cartella/weston.log" >&2; echo "weston non risponde" >&2; exit 1; }

# Only Wayland: no X server to fall back to.
env -u DISPLAY WAYLAND_DISPLAY="$presa" QT_QPA_PLATFORM=wayland "$@"
