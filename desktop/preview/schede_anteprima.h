// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preview as a module of the program (desktop/qt/modulo.h), loaded when it is first
// opened (modulo_anteprima.h): only the preview uses Qt's printing and cairo, which cost
// start-up time and memory to every run that never opens it.

#include "desktop/preview/scheda_della_finestra.h"

class QWidget;

/// Bumped whenever a declaration below or SchedaDellaFinestra changes; the loader refuses
/// another number.
#define SCHEDE_ANTEPRIMA_VERSIONE 2

extern "C" {

int schede_anteprima_versione(void);

/// Opens the preview of `finestra`'s sheet over `sopra`, modal to it (FormAnteprima).
void schede_anteprima_apri(const schede::SchedaDellaFinestra* finestra, QWidget* sopra);
}
