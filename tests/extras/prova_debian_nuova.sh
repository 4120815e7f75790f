#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# By hand, not from ctest (it needs root, the network and a few minutes): installs a .deb on a
# fresh Debian 12 made with debootstrap, the way a teacher would, and tries both programs.
# Usage: sudo tests/extras/prova_debian_nuova.sh build/release/schede_1.0.0_amd64.deb [FOLDER]
set -euo pipefail
deb=$(realpath "$1")
radice=${2:-/tmp/debian-nuova}

[ -d "$radice/usr" ] || debootstrap --variant=minbase bookworm "$radice" http://deb.debian.org/debian
cp /etc/resolv.conf "$radice/etc/resolv.conf"
cp "$deb" "$radice/tmp/"
mountpoint -q "$radice/proc" || mount -t proc proc "$radice/proc"
trap 'umount "$radice/proc"' EXIT

chroot "$radice" sh -ec "
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb")
  if ldd /usr/bin/schede /usr/bin/schede-cli | grep 'not found'; then exit 1; fi
  test -f /usr/share/applications/schede.desktop
  cd /tmp
  env -u DISPLAY schede-cli --area addizioni --tipo 1 --copie 3 --pdf /tmp/classe.pdf
  test -s /tmp/classe.pdf && test -s /tmp/classe-correzione.pdf
  # the window program starts (and is stopped after 3 seconds)
  QT_QPA_PLATFORM=offscreen timeout 3 schede || test \$? -eq 124
"
echo "installato e provato su una Debian 12 nuova in $radice"
