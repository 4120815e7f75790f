// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/lancia.h"

#include <sstream>

namespace schede::test {

// Passes string streams to cli::Esegui, so that normal output and error text come back separately
// beside the exit code.
EsitoCli LanciaCli(const std::vector<std::string>& argomenti,
                   std::span<const FinestraStampa> finestre) {
    std::ostringstream uscita, errori;
    const int codice = cli::Esegui(argomenti, uscita, errori, finestre);
    return {codice, uscita.str(), errori.str()};
}

}  // namespace schede::test
