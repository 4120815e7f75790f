#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a manual page from its template; in it @AIUTO@ becomes the synopsis, description and
# options read from PROGRAM --help, so the page follows the program's own help.
# Not help2man: it reads "Uso:" and writes Italian headings only under an Italian locale, which
# build machines seldom have, and it splits the text of an option wider than the help's column
# (--pdf NOME.pdf) into two paragraphs.
# Usage: manuale.sh TEMPLATE OUTPUT VERSION DATE [PROGRAM]
set -eu
modello=$1 uscita=$2 versione=$3 data=$4 programma=${5:-}

aiuto=""
if [ -n "$programma" ]; then
  aiuto=$("$programma" --help | awk '
    # Text as roff reads it: backslashes and hyphens escaped, no line taken for a request.
    function roff(s) {
      gsub(/\\/, "\\\\e", s)
      gsub(/-/, "\\-", s)
      if (s ~ /^[.\047]/) s = "\\&" s
      return s
    }
    function trim(s) { sub(/^ +/, "", s); sub(/ +$/, "", s); return s }
    { riga[NR] = $0 }
    /^ +-/ && !opzioni { opzioni = NR }
    # The column the options descriptions start in: where their continuation lines begin.
    opzioni && /^ +[^ -]/ && match($0, /^ +/) && (colonna == 0 || RLENGTH < colonna) {
      colonna = RLENGTH
    }
    END {
      stato = ""
      for (i = 1; i <= NR; i++) {
        r = riga[i]
        if (r ~ /^Uso: /) {
          r = substr(r, 6)
          nome = r; sub(/ .*/, "", nome)
          print ".SH SINOSSI"
          print ".B " roff(nome)
          print roff(trim(substr(r, length(nome) + 1)))
          stato = "uso"
        } else if (r ~ /^ *$/) {
          if (stato == "testo") stato = "paragrafo"
          else if (stato == "uso") stato = "inizio"
        } else if (r ~ /^ +-/) {
          if (stato != "opzione") print ".SH OPZIONI"
          s = trim(r); spiega = ""
          if (match(s, /  +/)) {
            spiega = substr(s, RSTART + RLENGTH); s = substr(s, 1, RSTART - 1)
          } else if (colonna > 0 && substr(r, colonna, 1) == " " && length(r) > colonna) {
            spiega = substr(r, colonna + 1); s = trim(substr(r, 1, colonna))
          }
          opzione = s; argomento = ""
          if (match(s, / /)) { opzione = substr(s, 1, RSTART - 1); argomento = substr(s, RSTART + 1) }
          print ".TP"
          print "\\fB" roff(opzione) "\\fR" (argomento == "" ? "" : " \\fI" roff(argomento) "\\fR")
          if (spiega != "") print roff(trim(spiega))
          stato = "opzione"
        } else if (stato == "uso" && r ~ /^ +o: /) {
          # Another form of the command: on a line of its own.
          r = trim(substr(trim(r), 4))
          altro = r; sub(/ .*/, "", altro)
          print ".br"
          print ".B " roff(altro)
          print roff(trim(substr(r, length(altro) + 1)))
        } else if (stato == "uso" && r ~ /^ /) {
          print roff(trim(r))
        } else if (stato == "opzione" && r ~ /^ /) {
          print roff(trim(r))
        } else {
          if (stato == "inizio" || stato == "uso") print ".SH DESCRIZIONE"
          else if (stato == "paragrafo" || stato == "opzione") print ".PP"
          print roff(trim(r))
          stato = "testo"
        }
      }
    }')
fi

# Line by line, so that the help text is never read as a pattern.
while IFS= read -r riga; do
  case "$riga" in
    @AIUTO@) printf '%s\n' "$aiuto" ;;
    *) printf '%s\n' "$riga" | sed "s/@VERSIONE@/$versione/g; s/@DATA@/$data/g" ;;
  esac
done <"$modello" >"$uscita"
