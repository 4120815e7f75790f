// SPDX-License-Identifier: GPL-3.0-or-later

// The program "schede": worksheets of exercises on decimal numbers.

#include <cstdio>
#include <cstring>

#include "desktop/shell/programma.h"

int main(int argc, char** argv) {
    // Answered before Qt starts: no display is needed to learn which version is installed.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("schede " SCHEDE_VERSIONE);
        return 0;
    }
    return schede::EseguiProgramma(argc, argv);
}
