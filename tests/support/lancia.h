// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs the command-line tool in-process and keeps what it wrote, for the tool's tests.

#include <span>
#include <string>
#include <vector>

#include "engine/exercises/finestre.h"
#include "tools/cli/riga_di_comando.h"

namespace schede::test {

/// The exit code and both streams of one run.
struct EsitoCli {
    int codice;
    std::string uscita;
    std::string errori;
};

/// Runs the tool on `argomenti` with the windows `finestre`.
EsitoCli LanciaCli(const std::vector<std::string>& argomenti,
                   std::span<const FinestraStampa> finestre = FinestreStampa());

}  // namespace schede::test
