// SPDX-License-Identifier: GPL-3.0-or-later

// schede-cli over the test windows, for tests that run the tool as a shell does.
#include "tests/extras/finestre_di_prova.h"
#include "tools/cli/terminale.h"

int main(int argc, char** argv) {
    return schede::cli::EseguiDaTerminale(argc, argv, schede::test::FinestreDiProva());
}
