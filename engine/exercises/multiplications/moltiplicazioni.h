// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Multiplications of decimal numbers, kinds 2 to 5 of their window (kind 1, by 10, 100 and
// 1000, is in engine/exercises/powers_of_ten). Each kind draws its two factors from a table of
// number forms; the cell is the row "34,56 x 7 =  ________", and on the correction the
// exact product.

#include "engine/core/decimale.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"

namespace schede::moltiplicazioni {

/// The factors of one exercise, in the order the row writes them.
struct Fattori {
    Decimale primo;
    Decimale secondo;
};

/// The draws of kind `tipo` (2 to 5): a die on the first factor's form, when the kind has more
/// than one, then one draw per factor.
/// - 2 "decimale x una cifra": 2 to 4 digits, 1 or 2 decimals, x 2 to 9;
/// - 3 "decimale x due cifre": 2 or 3 digits, 1 or 2 decimals, x 11 to 99, no multiple of 10;
/// - 4 "intero x decimale": a whole number of 2 or 3 digits x 2 digits with 1 decimal;
/// - 5 "decimale x decimale": 2 or 3 digits x 2 digits with 1 decimal, 3 decimals at most.
/// Forms and exclusions as NumeroDellaForma: no factor 1, none a power of ten.
Fattori EstraiFattori(int tipo, SorgenteCasuale& caso);

/// "decimale x una cifra"
void FaiScheda2(Contesto& contesto);
/// "decimale x due cifre"
void FaiScheda3(Contesto& contesto);
/// "intero x decimale"
void FaiScheda4(Contesto& contesto);
/// "decimale x decimale"
void FaiScheda5(Contesto& contesto);

}  // namespace schede::moltiplicazioni
