// SPDX-License-Identifier: GPL-3.0-or-later

// The program "schede": worksheets of exercises on decimal numbers.

#include <malloc.h>

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "engine/printing/stampante_di_sistema.h"
#include "engine/qt/caratteri.h"
#include "engine/window/figure.h"
#include "shell/fotografie.h"
#include "shell/modulo1.h"

int main(int argc, char** argv) {
    // One malloc arena for every thread: the program's few threads allocate little, and an
    // arena of their own keeps its pages for the whole run (the font reader's, ~200 KB).
    mallopt(M_ARENA_MAX, 1);
    schede::ConfigurazioneCaratteri caratteri;
    QApplication applicazione(argc, argv);
    caratteri.Attendi();
    QApplication::setApplicationName(QStringLiteral("schede"));
    QApplication::setApplicationDisplayName(schede::kTitoloProgramma);
    QApplication::setDesktopFileName(QStringLiteral("schede"));
    QApplication::setWindowIcon(schede::FiguraDelProgramma());

    schede::FissaSostituzioniCaratteri();

    // Hidden option for the screenshot tool: walk every screen and save a picture of each.
    const QStringList argomenti = QApplication::arguments();
    const qsizetype fotografie = argomenti.indexOf(QStringLiteral("--fotografie"));
    if (fotografie > 0 && fotografie + 1 >= argomenti.size()) return 2;

    // The worksheet windows print on the system's default printer.
    schede::StampanteDiSistema stampante;
    schede::ImpostaStampa(&stampante);

    schede::AvviaProgramma();
    if (fotografie > 0) {
        const QString cartella = argomenti.at(fotografie + 1);
        int esito = 0;
        QTimer::singleShot(0, [cartella, &esito] {
            esito = schede::ScattaFotografie(cartella) ? 0 : 1;
            schede::EsciDalProgramma();
        });
        const int fine = QApplication::exec();
        return esito ? esito : fine;
    }
    return QApplication::exec();
}
