// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A number as the column working writes it: its digits as one whole number and how many of
// them are decimals. Unlike Decimale it keeps digits a value would drop (the product 10,0 of
// 2,5 x 4 keeps its last 0), and it is written without the thousands point, one digit per
// square.

#include <cstdint>
#include <string>

#include "engine/core/decimale.h"

namespace schede {

/// Digits and decimals: 3456 and 2 is 34,56; 100 and 1 is 10,0; 6 and 2 is 0,06.
struct NumeroInCifre {
    std::int64_t cifre = 0;
    int decimali = 0;

    friend constexpr bool operator==(const NumeroInCifre&, const NumeroInCifre&) = default;
};

/// The value's digits, no decimal zero at the end: 34,560 gives 3456 and 2; 70 gives 70 and 0.
NumeroInCifre InCifre(Decimale valore);

/// The value of `numero`; it must have at most three decimals.
Decimale Valore(NumeroInCifre numero);

/// How many digits `numero` is written with, a 0 before the comma counted: 0,06 has 3.
int QuanteCifre(NumeroInCifre numero);

/// The digits with the comma, no thousands point, a 0 in front of a comma that would lead.
///
/// **Example**: `ScriviInCifre({100, 1})` gives "10,0"; `ScriviInCifre({6, 2})` gives "0,06";
/// `ScriviInCifre({1234, 0})` gives "1234".
std::string ScriviInCifre(NumeroInCifre numero);

/// 10 to the power `esponente` (0 to 18).
std::int64_t PotenzaDiDieci(int esponente);

/// How many digits a whole number of 0 or more has: 0 has 1.
int CifreDi(std::int64_t intero);

}  // namespace schede
