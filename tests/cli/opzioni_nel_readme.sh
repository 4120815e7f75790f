#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's list of schede-cli's options is its --help's, read from the option table: it
# must be the same, line by line. With --scrivi the README's list is rewritten from the help.
# Usage: opzioni_nel_readme.sh SCHEDE_CLI README [--scrivi]
set -eu
programma=$1 readme=$2
inizio='<!-- opzioni: schede-cli --help -->'
fine='<!-- fine delle opzioni -->'
grep -qxF "$inizio" "$readme" && grep -qxF "$fine" "$readme" ||
  { echo "ERRORE: $readme non ha le righe $inizio e $fine" >&2; exit 1; }
# The options of the help, as an indented block of Markdown.
opzioni=$("$programma" --help | sed -n '/^  --/,$p' | sed 's/^/    /')
dentro=$(sed -n "\\|^$inizio\$|,\\|^$fine\$|p" "$readme" | sed '1d;$d' | sed '/^$/d')
if [ "${3:-}" = --scrivi ]; then
  {
    sed -n "1,\\|^$inizio\$|p" "$readme"
    printf '\n%s\n\n' "$opzioni"
    sed -n "\\|^$fine\$|,\$p" "$readme"
  } >"$readme.nuovo"
  mv "$readme.nuovo" "$readme"
  exit 0
fi
if [ "$dentro" != "$opzioni" ]; then
  echo "ERRORE: le opzioni in $readme non sono quelle di schede-cli --help; per riscriverle:" >&2
  echo "  $0 $programma $readme --scrivi" >&2
  printf '%s\n' "$opzioni" >"${TMPDIR:-/tmp}/opzioni-aiuto.$$"
  printf '%s\n' "$dentro" | diff -u - "${TMPDIR:-/tmp}/opzioni-aiuto.$$" >&2 || true
  rm -f "${TMPDIR:-/tmp}/opzioni-aiuto.$$"
  exit 1
fi
