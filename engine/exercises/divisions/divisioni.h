// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Divisions of decimal numbers that always end, kinds 2 to 5 of their window (kind 1, by 10,
// 100 and 1000, is in engine/exercises/powers_of_ten). Each kind draws the quotient and the divisor
// and multiplies them, so the dividend is exact and the division ends; the cell is the row
// "7,2 : 0,3 =  ________", and on the correction the quotient.

#include "engine/core/decimale.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"

namespace schede::divisioni {

/// One exercise: dividendo = quoziente x divisore, exactly.
struct Divisione {
    Decimale dividendo;
    Decimale divisore;
    Decimale quoziente;
};

/// The draws of kind `tipo` (2 to 5):
/// - 2 "decimale : una cifra": a quotient of 2 or 3 digits with 1 or 2 decimals, then a
///   divisor from 2 to 9 among those that leave the dividend decimal;
/// - 3 "intero : una cifra, quoziente decimale": a divisor among 2, 4, 5, 6 and 8, then a
///   whole dividend above it, up to 999, not a multiple of it, with a quotient of 1 to 3
///   decimals;
/// - 4 "decimale : due cifre": a quotient as in kind 2, then a divisor from 11 to 25 among
///   those that leave the dividend decimal;
/// - 5 "divisore decimale": a divisor from 0,2 to 9,9 with one decimal, then a quotient whole
///   (2 to 99, not 10) or with one decimal (0,2 to 99,9).
/// A die on the forms first where a kind has more than one; no divisor and no quotient 1 or a
/// power of ten.
Divisione EstraiDivisione(int tipo, SorgenteCasuale& caso);

/// "decimale : una cifra"
void FaiScheda2(Contesto& contesto);
/// "intero : una cifra, quoziente decimale"
void FaiScheda3(Contesto& contesto);
/// "decimale : due cifre"
void FaiScheda4(Contesto& contesto);
/// "divisore decimale"
void FaiScheda5(Contesto& contesto);

}  // namespace schede::divisioni
