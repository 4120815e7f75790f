#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# schede-cli lays out, writes and saves its PDF files in plain C++: it links no Qt library at
# all. Each layout is written to show that the tool, so linked, makes them all.
# Usage: senza_qt_grafico.sh SCHEDE_CLI SCRATCH_DIR
set -euo pipefail
cli=$1 cartella=$2
rm -rf "$cartella"
mkdir -p "$cartella"
librerie=$(ldd "$cli")
grep -q 'libcairo\.so' <<<"$librerie" || { echo "ERRORE: ldd non elenca le librerie" >&2; exit 1; }
if qt=$(grep -o 'libQt[0-9A-Za-z]*' <<<"$librerie" | sort -u | grep .); then
  echo "ERRORE: schede-cli usa" $qt >&2
  exit 1
fi
for impaginazione in stampa tabella colonna; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$cli" --area addizioni --tipo 2 \
    --seme 5 --pdf "$cartella/$impaginazione.pdf" --impaginazione "$impaginazione" >/dev/null
  for f in "$cartella/$impaginazione.pdf" "$cartella/$impaginazione-correzione.pdf"; do
    head -c 4 "$f" | grep -q '%PDF' || { echo "ERRORE: $f non è un PDF" >&2; exit 1; }
  done
done
