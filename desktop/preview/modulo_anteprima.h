// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preview is reached through its module (schede_anteprima.h), loaded when it is first
// opened: the start-up never pays for Qt's printing and cairo.

#include <QString>

#include "desktop/preview/schede_anteprima.h"

namespace schede {

/// The functions of the preview's module.
struct FunzioniAnteprima {
    decltype(&schede_anteprima_apri) apri;
};

/// The module's functions, loaded on the first call (beside the program once installed, in
/// lib/schede/moduli; else where this build made it). nullptr when it cannot be loaded;
/// `perche`, if given, then says why.
const FunzioniAnteprima* ModuloAnteprima(QString* perche = nullptr);

}  // namespace schede
