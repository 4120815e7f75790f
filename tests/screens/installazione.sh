#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what the desktop needs from it.
# Usage: installazione.sh BUILD_DIR
set -eu
rm -rf radice
cmake --install "$1" --prefix radice >/dev/null
test -x radice/bin/schede
# Printing loads it from beside the program, in lib/schede/moduli.
test -f radice/lib/schede/moduli/libschede_cups.so
desktop=radice/share/applications/schede.desktop
grep -qx 'Type=Application' "$desktop"
grep -qx 'Exec=schede' "$desktop"
grep -qx 'Icon=schede' "$desktop"
grep -q '^Categories=Education;' "$desktop"
grep -q '^Name=.*numeri decimali' "$desktop"
for lato in 16 24 32 48 64 128 256; do
  icona="radice/share/icons/hicolor/${lato}x${lato}/apps/schede.png"
  test -s "$icona"
  # A PNG of the size its folder says: width and height sit at bytes 16-23 of the header.
  test "$(od -An -tx1 -j16 -N8 "$icona" | tr -d ' \n')" = "$(printf '%08x%08x' "$lato" "$lato")"
done
