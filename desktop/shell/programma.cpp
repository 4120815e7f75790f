// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/shell/programma.h"

#include <malloc.h>

#include <QApplication>
#include <QPixmapCache>
#include <QTimer>

#include "desktop/printing/stampante_di_sistema.h"
#include "desktop/qt/caratteri.h"
#include "desktop/shell/modulo1.h"
#include "desktop/window/figure.h"
#include "engine/files/salvataggi_in_corso.h"

namespace schede {

int EseguiProgramma(int& argc, char** argv, const std::function<int()>& intanto) {
    // One malloc arena for every thread: the program's few threads allocate little, and an
    // arena of their own keeps its pages for the whole run (the font reader's, ~150 KB).
    mallopt(M_ARENA_MAX, 1);
    // Blocks from 64 KB up get pages of their own, given back when freed: a large picture drawn
    // once (a button's background, 100 KB) leaves no hole in the heap. Malloc's own bound starts
    // at 128 KB and grows.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    ConfigurazioneCaratteri caratteri;
    QApplication applicazione(argc, argv);
    caratteri.Attendi();
    // The style keeps small pictures only: a copy of a large button's background (100 KB for
    // the start screen's) costs more memory than drawing it again takes time.
    QPixmapCache::setCacheLimit(64);
    QApplication::setApplicationName(QStringLiteral("schede"));
    QApplication::setApplicationDisplayName(kTitoloProgramma);
    QApplication::setDesktopFileName(QStringLiteral("schede"));
    QApplication::setWindowIcon(FiguraDelProgramma());

    FissaSostituzioniCaratteri();
    // A save killed in an earlier run is finished or cleaned up before anything new is saved.
    RiprendiSalvataggiInterrotti();

    // The worksheet windows print on the system's default printer.
    StampanteDiSistema stampante;
    ImpostaStampa(&stampante);

    // A kept sheet opened from the desktop (the launcher's %f) comes as the one argument.
    const QStringList argomenti = QApplication::arguments();
    if (argomenti.size() == 2 && argomenti[1].endsWith(QStringLiteral(".scheda"))) {
        AvviaConScheda(argomenti[1]);
    } else {
        AvviaProgramma();
    }
    if (!intanto) return QApplication::exec();
    int esito = 0;
    QTimer::singleShot(0, [&intanto, &esito] {
        esito = intanto();
        EsciDalProgramma();
    });
    const int fine = QApplication::exec();
    return esito ? esito : fine;
}

}  // namespace schede
