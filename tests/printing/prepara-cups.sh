#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prepares the print server that the printing tests print to: starts cupsd when it is not
# running, installs the tests' backend (it keeps every job's document in a known folder) and
# adds a raw queue on it, which the tests name in LPDEST. Needs root; without it, it says so
# and the printing tests fail with their own message.
set -euo pipefail
export PATH="$PATH:/usr/sbin:/sbin"
export LC_ALL=C  # lpstat is read by its English words
qui=$(cd "$(dirname "$0")" && pwd)
coda=schede-prova
backend=schede-cattura
cartella=/var/spool/schede-stampe

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    exec sudo -n "$0" "$@"
  fi
  echo "prepara-cups.sh: serve root per avviare cupsd e aggiungere la coda $coda;" \
       "i test di stampa falliranno." >&2
  exit 0
fi

cartella_backend="$(cups-config --serverbin 2>/dev/null || echo /usr/lib/cups)/backend"
install -m 0700 -o root -g root "$qui/$backend" "$cartella_backend/$backend"
install -d -m 0755 "$cartella"
find "$cartella" -mindepth 1 -delete

in_funzione() { lpstat -r 2>/dev/null | grep -q 'is running'; }
if ! in_funzione; then
  if [ -d /run/systemd/system ] && command -v systemctl >/dev/null; then
    systemctl start cups || true
  fi
  # No systemd (CI, containers): cupsd puts itself in the background.
  in_funzione || cupsd
  for _ in $(seq 1 100); do
    in_funzione && break
    sleep 0.1
  done
  if ! in_funzione; then
    echo "prepara-cups.sh: cupsd non è partito" >&2
    exit 1
  fi
fi

# A raw queue: the document reaches the backend as the program sent it. A failing job is
# dropped rather than stopping the queue, so one test cannot pause the printer for the next.
lpadmin -p "$coda" -E -v "$backend:$cartella" -m raw -o printer-error-policy=abort-job \
  -D "Stampante dei test di stampa" 2>&1 | grep -v -i deprecated || true
lpstat -p "$coda" >/dev/null
cancel -a "$coda" 2>/dev/null || true
cupsaccept "$coda"
cupsenable "$coda"
# The tests find the queue through LPDEST. It becomes the system's default printer only where
# there is none (a fresh machine, CI): a teacher's own default printer is left alone.
if LC_ALL=C lpstat -d 2>&1 | grep -q 'no system default destination'; then
  lpadmin -d "$coda"
fi
echo "prepara-cups.sh: coda $coda pronta; i lavori arrivano in $cartella"
