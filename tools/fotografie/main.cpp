// SPDX-License-Identifier: GPL-3.0-or-later

// schede-fotografie CARTELLA: the real program, started as it starts, walks its screens with
// its own buttons and leaves one picture of each in CARTELLA (tools/screenshots runs it).

#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "desktop/shell/programma.h"
#include "tools/fotografie/fotografie.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Uso: schede-fotografie CARTELLA\n");
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    // Settings of the walk's own: the pictures show a first start, and the user's kept
    // choices are neither read nor changed.
    const QTemporaryDir impostazioni;
    if (!impostazioni.isValid()) {
        std::fprintf(stderr,
                     "schede-fotografie: nessuna cartella temporanea per le impostazioni\n");
        return 1;
    }
    ::setenv("XDG_CONFIG_HOME", impostazioni.path().toLocal8Bit().constData(), 1);
    return schede::EseguiProgramma(
        argc, argv, [&cartella] { return schede::ScattaFotografie(cartella) ? 0 : 1; });
}
