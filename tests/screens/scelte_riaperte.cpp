// SPDX-License-Identifier: GPL-3.0-or-later

// scelte_riaperte AREA: a new run of the program's worksheet window for AREA (as its menu
// opens it, offscreen), which prints the options it opened with, one objectName a line. The
// window tests start it after a run that kept choices: the choices come back in a new process
// from the settings on disk alone.

#include <QApplication>
#include <QRadioButton>
#include <cstdio>
#include <string_view>

#include "desktop/shell/schermi.h"
#include "desktop/window/form_stampa.h"
#include "engine/exercises/finestre.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Uso: scelte_riaperte AREA\n");
        return 2;
    }
    QApplication applicazione(argc, argv);
    const schede::FinestraStampa* area = schede::TrovaFinestra(std::string_view(argv[1]));
    if (!area) {
        std::fprintf(stderr, "scelte_riaperte: area sconosciuta: %s\n", argv[1]);
        return 2;
    }
    schede::FormStampa* finestra = schede::CreaFinestraStampa(*area);
    finestra->Mostra();
    QCoreApplication::processEvents();
    for (const QRadioButton* opzione : finestra->findChildren<QRadioButton*>()) {
        if (opzione->isChecked()) std::printf("%s\n", qPrintable(opzione->objectName()));
    }
    delete finestra;
    return 0;
}
