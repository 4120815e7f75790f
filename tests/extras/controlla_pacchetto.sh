#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from a build folder, unpacks it into a scratch root and checks that every file
# lands where a Debian desktop looks for it and that the package declares what it needs.
# Debian's own checkers, lintian and appstreamcli, must find no error and no warning.
# Usage: controlla_pacchetto.sh BUILD_DIR SCRATCH_DIR VERSION GUI(0|1) SOURCE_DIR
set -euo pipefail
build=$1 scratch=$2 versione=$3 gui=$4 sorgenti=$5

errori=0
sbaglia() { echo "ERRORE: $*" >&2; errori=$((errori + 1)); }

rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "ERRORE: cpack non riesce" >&2; exit 1; }

deb="$scratch/out/schede_${versione}_amd64.deb"
if [ ! -f "$deb" ]; then
  echo "ERRORE: manca $deb; cpack ha fatto:" >&2
  ls "$scratch/out" >&2
  exit 1
fi

radice="$scratch/radice"
dpkg -x "$deb" "$radice"

# Only /usr: nothing of the build folder, no test programs, nothing under /usr/local; the
# program's own library in its private folder.
while IFS= read -r voce; do
  case "$voce" in
    ./usr/bin/* | ./usr/share/* | ./usr/lib/schede/*) ;;
    ./ | ./usr/ | ./usr/bin/ | ./usr/share/ | ./usr/lib/) ;;
    *) sbaglia "file fuori posto nel pacchetto: $voce" ;;
  esac
done < <(dpkg-deb -c "$deb" | awk '{print $6}')

tipo_build=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
sanitizzato=$(sed -n 's/^SCHEDE_SANITIZE:[A-Z]*=//p' "$build/CMakeCache.txt")

# Nothing installed names the folders it was built in: an installed program that loaded code
# from there would run whatever another user put in that folder (compressed files too). A
# sanitizer build, for tests only, keeps them: its reports name the source files.
cartelle=("$(cd "$build" && pwd -P)" "$(cd "$sorgenti" && pwd -P)")
[ -n "$sanitizzato" ] && cartelle=()
for cartella in "${cartelle[@]}"; do
  while IFS= read -r -d '' f; do
    case "$f" in
      *.gz) trovato=$(zcat "$f" | grep -caF "$cartella" || true) ;;
      *) trovato=$(grep -caF "$cartella" "$f" || true) ;;
    esac
    [ "$trovato" = 0 ] || sbaglia "${f#"$radice"} nomina la cartella $cartella"
  done < <(find "$radice" -type f -print0)
done

# Hardened as Debian's packages (dpkg-buildflags, hardening=+all): the programs and every
# module. Fortify needs optimized code, so a debug build is checked without it; a sanitizer
# build has its own checks instead, and is not checked.
if [ -n "$sanitizzato" ]; then
  echo "nota: build con i sanitizer ($sanitizzato): né cartelle né hardening-check"
elif ! command -v hardening-check >/dev/null; then
  sbaglia "manca hardening-check (scripts/dipendenze.sh test lo installa)"
else
  # Control-flow protection is not among the flags Debian 12 gives.
  opzioni=(--nocfprotection)
  case "$tipo_build" in
    Release | RelWithDebInfo | MinSizeRel) ;;
    *) opzioni+=(--nofortify) ;;
  esac
  eseguibili=()
  while IFS= read -r -d '' f; do
    case "$(file -b "$f")" in ELF*) eseguibili+=("$f") ;; esac
  done < <(find "$radice/usr/bin" "$radice/usr/lib" -type f -print0)
  [ ${#eseguibili[@]} -ge 1 ] || sbaglia "nessun programma ELF nel pacchetto"
  if ! hardening-check "${opzioni[@]}" "${eseguibili[@]}" >"$scratch/hardening.log" 2>&1; then
    cat "$scratch/hardening.log" >&2
    sbaglia "hardening-check trova programmi o moduli non protetti"
  fi
fi

[ -x "$radice/usr/bin/schede-cli" ] || sbaglia "manca usr/bin/schede-cli"
# The packaged tool runs on its own, with the system's libraries.
if ! "$radice/usr/bin/schede-cli" --help | grep -q '^Uso: schede-cli'; then
  sbaglia "usr/bin/schede-cli --help non scrive l'aiuto"
fi
# The tool needs no Qt at all: a system without the window's libraries runs it.
if readelf -d "$radice/usr/bin/schede-cli" | grep 'NEEDED.*libQt' >&2; then
  sbaglia "usr/bin/schede-cli usa Qt"
fi

info=$(dpkg-deb -I "$deb")
dipende=$(printf '%s\n' "$info" | sed -n 's/^ Depends: //p')
[ -n "$dipende" ] || sbaglia "il pacchetto non dichiara Depends"
for p in libcups2 fonts-liberation fonts-comic-neue qt6-translations-l10n libc6 libstdc++6; do
  printf '%s\n' "$dipende" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$p" ||
    sbaglia "Depends non nomina $p: $dipende"
done
for campo in Package Version Architecture Maintainer Description Section; do
  printf '%s\n' "$info" | grep -q "^ $campo: " || sbaglia "manca il campo $campo"
done
printf '%s\n' "$info" | grep -qx " Version: $versione" || sbaglia "la versione non è $versione"
printf '%s\n' "$info" | grep -qx " Architecture: amd64" || sbaglia "l'architettura non è amd64"

# apt must be able to satisfy every Depends from Debian's archive (a misspelt name fails here).
if command -v apt-get >/dev/null; then
  apt-get install -s "$deb" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log" >&2; sbaglia "apt-get non saprebbe installare il pacchetto"; }
fi

# What Debian asks of every package: the licence, the changelog, a manual page per program.
copyright="$radice/usr/share/doc/schede/copyright"
if [ -f "$copyright" ]; then
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
    sbaglia "$copyright non è nel formato leggibile dalle macchine"
  grep -qx 'License: GPL-3+' "$copyright" || sbaglia "$copyright non dice la licenza GPL-3+"
else
  sbaglia "manca usr/share/doc/schede/copyright"
fi
changelog="$radice/usr/share/doc/schede/changelog.gz"
if [ -f "$changelog" ]; then
  prima=$(zcat "$changelog" | head -n 1)
  case "$prima" in
    "schede ($versione) "*) ;;
    *) sbaglia "la prima voce di changelog.gz non è della versione $versione: $prima" ;;
  esac
else
  sbaglia "manca usr/share/doc/schede/changelog.gz"
fi
programmi=(schede-cli)
[ "$gui" = 1 ] && programmi+=(schede)
for p in "${programmi[@]}"; do
  pagina="$radice/usr/share/man/man1/$p.1.gz"
  if [ ! -f "$pagina" ]; then
    sbaglia "manca la pagina di manuale usr/share/man/man1/$p.1.gz"
    continue
  fi
  # As man shows it, with groff's warnings (lintian reads them too).
  if ! MANWIDTH=80 man --warnings -E UTF-8 -l "$pagina" >"$scratch/$p.man" 2>"$scratch/$p.man-err" ||
    [ -s "$scratch/$p.man-err" ]; then
    sbaglia "la pagina di manuale di $p non si legge: $(cat "$scratch/$p.man-err")"
  fi
  grep -q '^NOME' "$scratch/$p.man" || sbaglia "la pagina di manuale di $p non è in italiano"
done
# Every option of the tool's help, in its page.
if [ -f "$scratch/schede-cli.man" ]; then
  for opzione in $("$radice/usr/bin/schede-cli" --help | grep -o '^ *--[a-z-]*'); do
    grep -q -- "^ *$opzione\b" "$scratch/schede-cli.man" ||
      sbaglia "l'opzione $opzione manca nella pagina di manuale di schede-cli"
  done
fi

if [ "$gui" = 1 ]; then
  [ -x "$radice/usr/bin/schede" ] || sbaglia "manca usr/bin/schede"
  # libcups only in the module the program loads on its first print, Qt's printing and cairo
  # only in the one it loads on its first preview, both in lib/schede/moduli: a module, what it
  # uses, the functions it offers.
  while read -r modulo usa offre; do
    file="$radice/usr/lib/schede/moduli/$modulo"
    if [ ! -f "$file" ]; then
      sbaglia "manca usr/lib/schede/moduli/$modulo"
      continue
    fi
    for libreria in ${usa//,/ }; do
      readelf -d "$file" | grep -q "NEEDED.*\[$libreria\.so" || sbaglia "$file non usa $libreria"
    done
    for f in ${offre//,/ }; do
      # grep reads the whole list: with -q it would stop at the first match, and nm, cut off,
      # would fail the pipeline.
      nm -D --defined-only "$file" | grep -w "$f" >/dev/null || sbaglia "$file non esporta $f"
    done
  done <<'MODULI'
libschede_cups.so libcups schede_cups_versione,schede_cups_cerca,schede_cups_stampa
libschede_anteprima.so libQt6PrintSupport,libcairo schede_anteprima_versione,schede_anteprima_apri
MODULI
  for programma in schede schede-cli; do
    ! readelf -d "$radice/usr/bin/$programma" | grep -q 'NEEDED.*libcups' ||
      sbaglia "usr/bin/$programma carica libcups all'avvio"
  done
  # Qt's printing is only the preview's; the window program loads it on the first preview.
  # (cairo it links: its print buttons and "Salva PDF" write their pages with it.)
  for libreria in libQt6PrintSupport; do
    ! readelf -d "$radice/usr/bin/schede" | grep -q "NEEDED.*$libreria" ||
      sbaglia "usr/bin/schede carica $libreria all'avvio"
  done
  # The window program links Qt, and its preview Qt's printing and cairo: their libraries must
  # be declared, or apt will not bring them.
  for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libcairo2; do
    printf '%s\n' "$dipende" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$p" ||
      sbaglia "Depends non nomina $p: $dipende"
  done
  shopt -s nullglob
  desktop=("$radice"/usr/share/applications/*.desktop)
  if [ ${#desktop[@]} -ne 1 ]; then
    sbaglia "serve un solo file .desktop in usr/share/applications, ce ne sono ${#desktop[@]}"
  else
    d=${desktop[0]}
    grep -q '^\[Desktop Entry\]' "$d" || sbaglia "$d: manca [Desktop Entry]"
    grep -qx 'Type=Application' "$d" || sbaglia "$d: manca Type=Application"
    grep -Eq '^Exec=schede( .*)?$' "$d" || sbaglia "$d: Exec non avvia schede: $(grep '^Exec=' "$d")"
    grep -q '^Name=' "$d" || sbaglia "$d: manca Name"
    grep -q '^Categories=.*Education' "$d" || sbaglia "$d: manca la categoria Education"
    if command -v desktop-file-validate >/dev/null; then
      desktop-file-validate "$d" || sbaglia "$d non è valido"
    fi
    icona=$(sed -n 's/^Icon=//p' "$d")
    [ -n "$icona" ] || sbaglia "$d: manca Icon"
    case "$icona" in
      /*) sbaglia "$d: Icon deve essere un nome del tema, non un percorso: $icona" ;;
    esac
    trovate=("$radice"/usr/share/icons/hicolor/*/apps/"$icona".png
             "$radice"/usr/share/icons/hicolor/*/apps/"$icona".svg)
    [ ${#trovate[@]} -ge 1 ] ||
      sbaglia "nessuna icona $icona.png o .svg in usr/share/icons/hicolor/*/apps/"
  fi
fi

if [ "$gui" = 1 ]; then
  printf '%s\n' "$info" | sed -n 's/^ Recommends: //p' | tr ',' '\n' | sed 's/^ *//; s/ .*//' |
    grep -qx qt6-wayland || sbaglia "Recommends non nomina qt6-wayland"

  # What software centres show: one metainfo file, its launcher the package's .desktop file and
  # its screenshots among the project's pictures.
  metainfo=("$radice"/usr/share/metainfo/*.metainfo.xml)
  if [ ${#metainfo[@]} -ne 1 ]; then
    sbaglia "serve un solo file .metainfo.xml in usr/share/metainfo, ce ne sono ${#metainfo[@]}"
  else
    m=${metainfo[0]}
    id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$m")
    [ "$(basename "$m")" = "$id.metainfo.xml" ] || sbaglia "$m non ha il nome del suo id $id"
    lancia=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$m")
    [ -f "$radice/usr/share/applications/$lancia" ] ||
      sbaglia "$m avvia $lancia, che il pacchetto non installa"
    for c in Education Math; do
      grep -q "<category>$c</category>" "$m" || sbaglia "$m: manca la categoria $c"
    done
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$m" ||
      sbaglia "$m: manca la licenza GPL-3.0-or-later"
    fotografie=$(sed -n 's:.*<image>.*/\([^/]*\)</image>.*:\1:p' "$m")
    [ -n "$fotografie" ] || sbaglia "$m: nessuna fotografia"
    for f in $fotografie; do
      [ -s "$sorgenti/resources/fotografie/$f" ] ||
        sbaglia "$m mostra $f, che non è in resources/fotografie"
    done
    if command -v appstreamcli >/dev/null; then
      for controllo in "validate --no-net --pedantic $m" "validate-tree --no-net --pedantic $radice"; do
        # shellcheck disable=SC2086
        if ! appstreamcli $controllo >"$scratch/appstream.log" 2>&1 ||
          grep -q '^[EW]:' "$scratch/appstream.log"; then
          cat "$scratch/appstream.log" >&2
          sbaglia "appstreamcli ${controllo%% *} trova errori o avvisi"
        fi
      done
    else
      sbaglia "manca appstreamcli (scripts/dipendenze.sh test lo installa)"
    fi
  fi
fi

# Debian's package checker: errors and warnings fail, the informational notes are only shown.
if command -v lintian >/dev/null; then
  if ! lintian --fail-on error,warning -I "$deb" >"$scratch/lintian.log" 2>&1 ||
    grep -q '^[EW]: ' "$scratch/lintian.log"; then
    sbaglia "lintian trova errori o avvisi"
  fi
  grep '^[EWI]: ' "$scratch/lintian.log" >&2 || true
else
  sbaglia "manca lintian (scripts/dipendenze.sh test lo installa)"
fi

if [ "$errori" -gt 0 ]; then
  echo "$errori controlli falliti su $deb" >&2
  exit 1
fi
echo "pacchetto a posto: $deb"
echo "Depends: $dipende"
