// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The working of a division the Italian way, as data for the column layouts. A decimal
// divisor is first made whole: both numbers are multiplied by the same power of ten
// (7,2 : 0,3 becomes 72 : 3). Then the first group is the fewest digits of the dividend that
// hold the divisor; each step takes the product of the quotient's digit and the divisor, and
// the next digit is brought down beside the remainder. After the dividend's last digit a 0 is
// brought down; the comma goes into the quotient when the first digit after the dividend's
// comma (its own or such a 0) is brought down. The working stops at remainder 0 once the
// dividend's digits are over.

#include <cstdint>
#include <vector>

#include "engine/core/cifre.h"
#include "engine/core/decimale.h"

namespace schede {

/// One step: a partial dividend, its quotient digit, the product taken and the remainder.
struct PassoDivisione {
    std::int64_t dividendo;  ///< the first group, or the remainder with a digit brought down
    int cifra;               ///< its digit of the quotient, 0 to 9
    std::int64_t prodotto;   ///< cifra x divisor, written under `dividendo` (0 when cifra is 0)
    std::int64_t resto;      ///< dividendo - prodotto, below the divisor
    /// The dividend's digit (counted from 0 on the left, the added 0s going on past its last
    /// digit) that `dividendo` ends on: its product and its remainder end on that square.
    int posto;
    /// The digit brought down beside `resto` to start the next step; -1 for the last step.
    int abbassata = -1;
    bool zeroAggiunto = false;  ///< the digit brought down is a 0 past the dividend's digits
    bool virgola = false;       ///< the quotient's comma is written when it is brought down
};

/// The whole working of a division that ends.
struct DivisioneInColonna {
    NumeroInCifre dividendo;  ///< after the scaling: the division the working does
    std::int64_t divisore;    ///< after the scaling: whole
    int scala = 0;            ///< both numbers were multiplied by 10^scala (0: as given)
    std::vector<PassoDivisione> passi;
    NumeroInCifre quoziente;  ///< "0," and any 0s before the first group's digit included
};

/// The working of `dividendo : divisore`, both positive; the quotient must have at most three
/// decimals, as every division drawn from a quotient and a divisor has.
///
/// **Example**: 7,2 : 0,3 is worked as 72 : 3 (scala 1): 7 gives 2 with remainder 1, the 2
/// is brought down, 12 gives 4 with remainder 0; quotient 24. 3 : 2 takes 3, gives 1 with
/// remainder 1, brings down a 0 and writes the comma, 10 gives 5 with remainder 0: 1,5.
DivisioneInColonna IncolonnaDivisione(Decimale dividendo, Decimale divisore);

/// A number the short way ("solo i resti") writes under the dividend: each remainder with
/// the digit brought down beside it, and the last remainder.
struct RigaResti {
    std::int64_t valore;
    int cifre;  ///< squares taken, a remainder 0 with its digit brought down taking two ("05")
    int posto;  ///< the dividend's digit its last square is under
};

/// The rows of the short way, top to bottom.
std::vector<RigaResti> SoloIResti(const DivisioneInColonna& divisione);

}  // namespace schede
