// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dice and the random decimal NumeroCasuale, built on the one random source.

#include <cstdint>

#include "engine/core/decimale.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/stato_condiviso.h"

namespace schede {

/// A die of `facce` faces: the whole part of `facce` times one fresh draw, 0 to facce - 1.
/// Also serves the "whole part of Massimo times a draw" of some kinds (facce = Massimo).
std::int64_t Dado(SorgenteCasuale& caso, std::int64_t facce);

/// Two draws, value first and divisor second: k = whole part of (Massimo x u) + 1, then k
/// divided by 10, 100 or 1000 on the faces 0, 1, 2 of a die of 3. Reads stato.Massimo,
/// writes stato.Numero and returns it.
///
/// **Example**: with Massimo 999 and the draws 0.5 and 0.9, k is 500 and the die shows 2,
/// so Numero is 0,5.
Decimale NumeroCasuale(SorgenteCasuale& caso, StatoCondiviso& stato);

}  // namespace schede
