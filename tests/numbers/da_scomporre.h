// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scripted draws of a number as the decomposing kinds and the value of a digit draw it.

#include <string>

#include "tests/support/banco.h"

namespace schede::test {

/// How many whole digits (a die of 4) and decimals (a die of 3), then the digits as written:
/// the first of two or more whole digits and the last decimal on a die of 9 (1 to 9), the
/// others on a die of 10. `cifre` "3406" with 2 decimals draws 34,06.
inline Estrazioni DaScomporre(const std::string& cifre, int decimali) {
    const int intere = static_cast<int>(cifre.size()) - decimali;
    Estrazioni e{Faccia(intere - 1, 4), Faccia(decimali - 1, 3)};
    for (std::size_t i = 0; i < cifre.size(); ++i) {
        const int cifra = cifre[i] - '0';
        const bool da1a9 = (i == 0 && intere > 1) || i + 1 == cifre.size();
        e.push_back(da1a9 ? Faccia(cifra - 1, 9) : Faccia(cifra, 10));
    }
    return e;
}

}  // namespace schede::test
