// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The draw of the multiplications' factors and of the divisions' quotients and divisors: a
// number of a given form, every number of the form equally likely.

#include "engine/core/decimale.h"
#include "engine/core/sorgente_casuale.h"

namespace schede {

/// How a number is written: its digits (a 0 before the comma counted, so 0,45 has 3) and how
/// many of them are decimals. At least one digit comes before the comma and at most three
/// after it.
struct FormaNumero {
    int cifre;
    int decimali;
};

/// One number of `forma`, uniformly, by one draw. Never a trivial operand: the last decimal
/// is never 0 and the number is never 1 or a power of ten (10, 100, 0,1, 0,01...); a whole
/// number may end in 0.
///
/// **Example**: {2, 1} gives 0,2 to 9,9 without 1,0, 2,0...; {3, 2} gives 0,02 to 9,99;
/// {3, 0} gives 101 to 999.
Decimale NumeroDellaForma(SorgenteCasuale& caso, FormaNumero forma);

}  // namespace schede
