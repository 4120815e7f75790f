// SPDX-License-Identifier: GPL-3.0-or-later

// The module's door: the preview window, opened for the program.

#include "desktop/preview/schede_anteprima.h"

#include "desktop/preview/form_anteprima.h"

int schede_anteprima_versione(void) { return SCHEDE_ANTEPRIMA_VERSIONE; }

void schede_anteprima_apri(const schede::SchedaDellaFinestra* finestra, QWidget* sopra) {
    (new schede::FormAnteprima(*finestra, sopra))->show();
}
