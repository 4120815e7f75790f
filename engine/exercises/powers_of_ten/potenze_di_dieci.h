// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Multiplying and dividing by 10, 100 and 1000. Both windows draw their small decimal with
// FattoreCasuale; the divisions are built backwards from it, so every quotient is exact.

#include "engine/core/decimale.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"

namespace schede {

/// A small decimal k / 10^p: a die of 11 faces picks the form (digits of k and p), then one
/// to three digit draws, all taken before any digit is worked out. The units digit of a two-
/// or three-digit k is never 9 and the tens digit of a three-digit k never 0, so the number
/// runs from 0,001 to 99,8. Two to four draws.
///
/// **Example**: the form die on 8 and the draws giving tens 4, hundreds 7 and units 0 make
/// k = 740 over 10, the whole number 74.
Decimale FattoreCasuale(SorgenteCasuale& caso);

namespace moltiplicazioni {
/// "x 10    x100    x 1.000": a FattoreCasuale number times 10, 100 or 1000.
void FaiScheda1(Contesto& contesto);
}  // namespace moltiplicazioni

namespace divisioni {
/// ":10    :100    :1.000": the product of a FattoreCasuale quotient and the divisor, to be
/// divided back by 10, 100 or 1000.
void FaiScheda1(Contesto& contesto);
}  // namespace divisioni

}  // namespace schede
