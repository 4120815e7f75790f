// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>

#include "engine/exercises/finestre.h"
#include "tools/cli/terminale.h"

int main(int argc, char** argv) {
    // Must come before any input or output: afterwards the call's effect is
    // implementation-defined.
    std::ios::sync_with_stdio(false);
    return schede::cli::EseguiDaTerminale(argc, argv, schede::FinestreStampa());
}
