// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rounding a decimal with 2 or 3 decimal places to the unit, the tenth or the hundredth. The
// digit after the place decides: 5 or more rounds up, so a final 5 rounds up too (3,45 to the
// tenth is 3,5). The rounded number keeps the decimals of its place: 3,496 to the hundredth
// is 3,50 and 3,96 to the tenth is 4,0. The row reads "3,456 al decimo ≈ ____".

#include "engine/core/decimale.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"

namespace schede::numeri {

/// One number and the place it is rounded to (1, 0,1 or 0,01).
struct Arrotondamento {
    Decimale numero;
    Decimale posto;
};

/// The draw of one exercise:
/// - the decimal places, 2 or 3 (a die of 2);
/// - the place: the unit or the tenth (a die of 2) for 2 decimals, the unit, the tenth or the
///   hundredth (a die of 3) for 3, never the number's own last place;
/// - the whole part, 0 to 99 (a die of 100);
/// - the decimals before the last, 0 to 9 or 0 to 99 (a die of 10 or 100), then the last, 1 to
///   9 (a die of 9): the number has exactly its decimal places.
Arrotondamento EstraiArrotondamento(SorgenteCasuale& caso);

/// `numero` rounded to `posto` (a power of ten, at most 1), half up.
Decimale Arrotonda(Decimale numero, Decimale posto);

/// "Arrotonda: se la cifra che segue è 5 o più, arrotonda per eccesso".
void FaiScheda6(Contesto& contesto);

}  // namespace schede::numeri
