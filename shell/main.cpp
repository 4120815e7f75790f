// SPDX-License-Identifier: GPL-3.0-or-later

// The program "schede": worksheets of exercises on decimal numbers.

#include "shell/programma.h"

int main(int argc, char** argv) { return schede::EseguiProgramma(argc, argv); }
