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
# A kept sheet opened with a double click comes as the one argument.
grep -qx 'Exec=schede %f' "$desktop"
grep -qx 'Icon=schede' "$desktop"
grep -q '^Categories=Education;' "$desktop"
grep -q '^Name=.*numeri decimali' "$desktop"
# The kept sheets' type: the launcher opens the type the package defines, and the desktop's
# own database tool takes the definition, with *.scheda as its name pattern.
grep -qx 'MimeType=application/x-schede-scheda;' "$desktop"
tipi=radice/share/mime/packages/schede.xml
grep -q '<mime-type type="application/x-schede-scheda">' "$tipi"
grep -q '<glob pattern="\*.scheda"/>' "$tipi"
if command -v update-mime-database >/dev/null; then
  update-mime-database radice/share/mime
  test -s radice/share/mime/application/x-schede-scheda.xml
  grep -q '^application/x-schede-scheda:\*\.scheda$' radice/share/mime/globs
fi
for lato in 16 24 32 48 64 128 256; do
  icona="radice/share/icons/hicolor/${lato}x${lato}/apps/schede.png"
  test -s "$icona"
  # A PNG of the size its folder says: width and height sit at bytes 16-23 of the header.
  test "$(od -An -tx1 -j16 -N8 "$icona" | tr -d ' \n')" = "$(printf '%08x%08x' "$lato" "$lato")"
done
