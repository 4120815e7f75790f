#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's packages whatever of the project's needs is missing.
# Usage: scripts/dipendenze.sh [programma|test]
set -euo pipefail

base=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libcups2-dev libxcb1-dev libcairo2-dev
      libfontconfig-dev
      fonts-liberation fonts-comic-neue fonts-dejavu-core)
prova=(libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev clang-14 libclang-rt-14-dev
       cups cups-client cups-bsd poppler-utils xvfb xauth dpkg-dev file desktop-file-utils
       openbox x11-utils
       lintian appstream man-db weston qt6-wayland python3-reportlab devscripts
       clang-tidy-14 clang-format)

pacchetti=("${base[@]}")
[ "${1:-programma}" = test ] && pacchetti+=("${prova[@]}")

mancanti=()
for p in "${pacchetti[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    mancanti+=("$p")
  fi
done
[ ${#mancanti[@]} -eq 0 ] && exit 0

echo "Installo i pacchetti mancanti: ${mancanti[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${mancanti[@]}"
