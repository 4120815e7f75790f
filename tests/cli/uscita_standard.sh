#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Standard output that cannot be written (a full device, a closed descriptor): for every kind
# of output the tool says so in Italian on standard error and exits with 1.
# Usage: uscita_standard.sh SCHEDE-CLI SCRATCH-FOLDER
set -u
cli=$1
cartella=$2
mkdir -p "$cartella"
errori=0
prova() {  # prova WHERE REASON ARGS...
    dove=$1; motivo=$2; shift 2
    if [ "$dove" = chiusa ]; then
        "$cli" "$@" >&- 2>"$cartella/err.txt"
    else
        "$cli" "$@" >/dev/full 2>"$cartella/err.txt"
    fi
    codice=$?
    if [ $codice -ne 1 ] ||
       ! grep -q "schede-cli: non è stato possibile scrivere sullo standard output: $motivo" \
            "$cartella/err.txt"; then
        echo "FALLITO ($dove) $*: codice $codice, errori: $(cat "$cartella/err.txt")"
        errori=1
    fi
}
for dove in piena chiusa; do
    if [ $dove = piena ]; then motivo="il disco è pieno"; else motivo="l'uscita è chiusa"; fi
    prova $dove "$motivo" --help
    prova $dove "$motivo" --area addizioni --tipo 1
    prova $dove "$motivo" --area addizioni --tipo 1 --correzione
    prova $dove "$motivo" --area sottrazioni --tipo 2 --copie 40 --righe 25 --colonne 6
done
prova piena "il disco è pieno" --area addizioni --tipo 1 --pdf "$cartella/scheda.pdf"
exit $errori
