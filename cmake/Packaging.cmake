# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack -G DEB` in a build folder makes schede_VERSION_amd64.deb with both
# programs, the menu entry and the icon, installed under /usr.
set(CPACK_PACKAGE_NAME "schede")
set(CPACK_PACKAGE_VENDOR "Schede")
set(CPACK_PACKAGE_CONTACT "${SCHEDE_MANUTENTORE}")
# As Debian's guide asks: a synopsis that does not repeat the name, lines within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "esercizi sui numeri decimali da stampare per la scuola primaria")
set(CPACK_PACKAGE_DESCRIPTION "\
Con questo programma l'insegnante della scuola primaria prepara schede di
esercizi sui numeri decimali: leggere, scrivere, confrontare e ordinare i
numeri, addizioni, sottrazioni, moltiplicazioni e divisioni per 10, 100 e 1000.
La scheda, estratta a caso, si può modificare prima di stamparla; ogni scheda
si stampa o si salva in PDF insieme alla sua correzione.

Comprende schede-cli, che scrive le schede e le serie di schede per la classe
senza aprire finestre.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # schede_1.0.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SCHEDE_SITO}")
# The libraries the programs link (Qt 6, libstdc++, ...) as dpkg-shlibdeps finds them, plus what
# they only open at run time: the fonts the screens and printouts are pinned to, the Italian
# Qt texts and CUPS for the printer.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, fonts-liberation, fonts-comic-neue, qt6-translations-l10n")
# On a Wayland desktop Qt draws the windows itself with its Wayland plugin, instead of going
# through XWayland.
# fonts-dejavu-core: the high-legibility pages' font (schede-cli --leggibilita alta).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core")

include(CPack)
