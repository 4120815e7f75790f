// SPDX-License-Identifier: GPL-3.0-or-later

// schede-fotografie CARTELLA: the real program, started as it starts, walks its screens with
// its own buttons and leaves one picture of each in CARTELLA (tools/screenshots runs it).

#include <QString>
#include <cstdio>

#include "shell/programma.h"
#include "tools/fotografie/fotografie.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Uso: schede-fotografie CARTELLA\n");
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    return schede::EseguiProgramma(
        argc, argv, [&cartella] { return schede::ScattaFotografie(cartella) ? 0 : 1; });
}
