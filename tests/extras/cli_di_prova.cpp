// SPDX-License-Identifier: GPL-3.0-or-later

// schede-cli over the test windows, for tests that run the tool as a shell does.
#include <iostream>
#include <string>
#include <vector>

#include "tests/extras/finestre_di_prova.h"
#include "tools/cli/riga_di_comando.h"

int main(int argc, char** argv) {
    const std::vector<std::string> argomenti(argv + 1, argv + argc);
    return schede::cli::Esegui(argomenti, std::cout, std::cerr, schede::test::FinestreDiProva());
}
