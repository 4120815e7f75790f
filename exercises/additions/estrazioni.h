// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Operand draws shared by the additions kinds.

#include "engine/core/decimale.h"
#include "engine/core/scheda.h"

namespace schede::addizioni {

/// A die of 2 chooses Massimo (999 or 9999), then NumeroCasuale: 0,001 up to 99,9 or 999,9.
/// Three draws.
Decimale EstraiDecimale(Contesto& c);

/// A die of 3: face 0 a decimal under 999, face 1 a decimal under 9999, face 2 a whole
/// number from 0 to 9998. On face 2 NumeroCasuale is still drawn and its value dropped, then
/// one more draw gives the whole number. Three or four draws.
Decimale EstraiMisto(Contesto& c);

}  // namespace schede::addizioni
