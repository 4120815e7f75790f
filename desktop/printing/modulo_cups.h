// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// libcups is reached through the schede_cups library (schede_cups.h), loaded on the first print
// only: the start-up and the command line never pay for it.

#include <QString>

#include "desktop/printing/schede_cups.h"

namespace schede {

/// The functions of the schede_cups library.
struct FunzioniCups {
    decltype(&schede_cups_cerca) cerca;
    decltype(&schede_cups_stampa) stampa;
    decltype(&schede_cups_server) server;
    decltype(&schede_cups_usa_server) usa_server;
};

/// The library's functions, loaded on the first call (beside the program once installed, in
/// lib/schede/moduli; else where this build made it). nullptr when it cannot be loaded; `perche`,
/// if given, then says why.
const FunzioniCups* ModuloCups(QString* perche = nullptr);

}  // namespace schede
