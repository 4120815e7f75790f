// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decimal fractions and decimals: a fraction with 10, 100 or 1000 below to write as a decimal,
// "3/10 = ____", or a decimal to write as such a fraction, "0,07 = ____ / 100".

#include <cstdint>

#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"

namespace schede::numeri {

/// One fraction and which way it is asked.
struct FrazioneDecimale {
    std::int64_t numeratore;
    std::int64_t denominatore;  ///< 10, 100 or 1000
    bool dalDecimale;           ///< the decimal given, the numerator to write
};

/// The draw of one exercise: the way (a die of 2: from the fraction, from the decimal), the
/// denominator (a die of 3: 10, 100, 1000), then the numerator among the whole numbers from 1
/// to the denominator less 1 that are not multiples of 10 (a die of 9, 90 or 900), so the
/// decimal has as many decimals as the denominator has 0s.
FrazioneDecimale EstraiFrazione(SorgenteCasuale& caso);

/// "Scrivi come numero decimale o come frazione decimale".
void FaiScheda10(Contesto& contesto);

}  // namespace schede::numeri
