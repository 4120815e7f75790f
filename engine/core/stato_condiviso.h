// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The shared variables through which the screens and the generators talk: zero or empty at
// start, alive for the whole run. The engine's functions take the state they need as an
// argument; the program passes its one instance, Modulo1().

#include <cstdint>
#include <string>

#include "engine/core/decimale.h"

namespace schede {

/// The program's shared variables, with their original names.
struct StatoCondiviso {
    std::int16_t Tipo = 0;                 ///< exercise type chosen in an area menu
    std::int16_t Righe = 0;                ///< rows of exercises per sheet
    std::int16_t Colonne = 0;              ///< exercises per row
    std::int16_t DimensioneCarattere = 0;  ///< points, on screen and on paper
    std::string Messaggio;                 ///< the sheet's instruction line
    /// Upper bound for NumeroCasuale. A fixed-point value that the program only ever sets to
    /// whole numbers, so it is held as one.
    std::int64_t Massimo = 0;
    /// The last random decimal, kept exact in thousandths.
    Decimale Numero;
};

/// The program's one set of shared variables.
StatoCondiviso& Modulo1();

}  // namespace schede
