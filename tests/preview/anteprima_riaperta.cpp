// SPDX-License-Identifier: GPL-3.0-or-later

// anteprima_riaperta AREA TIPO: a new run of the program's worksheet window for AREA and kind
// TIPO (offscreen), with its preview opened as its "Anteprima" button opens it; prints the
// preview's choices, one a line: each option checked by its objectName, each check box and
// list as "objectName=value". The preview tests start it after a run that kept choices: they
// come back in a new process from the settings on disk alone.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "desktop/preview/form_anteprima.h"
#include "desktop/preview/modulo_anteprima.h"
#include "desktop/shell/modulo1.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/form_stampa.h"
#include "engine/exercises/finestre.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Uso: anteprima_riaperta AREA TIPO\n");
        return 2;
    }
    QApplication applicazione(argc, argv);
    const schede::FinestraStampa* area = schede::TrovaFinestra(std::string_view(argv[1]));
    if (!area) {
        std::fprintf(stderr, "anteprima_riaperta: area sconosciuta: %s\n", argv[1]);
        return 2;
    }
    schede::Modulo1().Tipo = static_cast<std::int16_t>(std::atoi(argv[2]));
    schede::FormStampa* finestra = schede::CreaFinestraStampa(*area);
    finestra->Mostra();
    QCoreApplication::processEvents();
    // The preview linked in, wherever this program stands.
    schede::ImpostaCaricaAnteprima([](QString*) -> const schede::FunzioniAnteprima* {
        static const schede::FunzioniAnteprima funzioni{&schede_anteprima_apri};
        return &funzioni;
    });
    schede::ApriAnteprima(*finestra);
    QCoreApplication::processEvents();
    auto* anteprima = finestra->findChild<schede::FormAnteprima*>();
    if (!anteprima) {
        std::fprintf(stderr, "anteprima_riaperta: l'anteprima non si è aperta\n");
        return 1;
    }
    for (const QRadioButton* opzione : anteprima->findChildren<QRadioButton*>()) {
        if (opzione->isChecked()) std::printf("%s\n", qPrintable(opzione->objectName()));
    }
    for (const QCheckBox* casella : anteprima->findChildren<QCheckBox*>()) {
        std::printf("%s=%s\n", qPrintable(casella->objectName()),
                    casella->isChecked() ? "sì" : "no");
    }
    for (const QComboBox* elenco : anteprima->findChildren<QComboBox*>()) {
        std::printf("%s=%s\n", qPrintable(elenco->objectName()), qPrintable(elenco->currentText()));
    }
    for (const QSpinBox* numero : anteprima->findChildren<QSpinBox*>()) {
        std::printf("%s=%d\n", qPrintable(numero->objectName()), numero->value());
    }
    delete finestra;
    return 0;
}
