#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writing PDF files prints nothing, so it must not pay for the print server's library: the
# dynamic loader's own trace of `schede-cli --pdf` names every library it opened.
# Usage: pdf_senza_cups.sh SCHEDE_CLI SCRATCH_DIR
set -euo pipefail
cli=$1 cartella=$2
rm -rf "$cartella"
mkdir -p "$cartella"
LD_DEBUG=files LD_DEBUG_OUTPUT="$cartella/ld" QT_QPA_PLATFORM=offscreen \
  "$cli" --area addizioni --tipo 1 --seme 3 --pdf "$cartella/scheda.pdf" >/dev/null
traccia=$(cat "$cartella"/ld.*)
head -c 4 "$cartella/scheda.pdf" | grep -q '%PDF' || { echo "ERRORE: nessun PDF scritto" >&2; exit 1; }
# The trace is real: it holds the library that writes the pages.
grep -q 'file=libcairo\.so' <<<"$traccia" || { echo "ERRORE: traccia del loader vuota" >&2; exit 1; }
if grep -E 'file=(libcups|libschede_cups)' <<<"$traccia" >&2; then
  echo "ERRORE: schede-cli --pdf carica la libreria della stampa" >&2
  exit 1
fi
