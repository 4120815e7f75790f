// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scripted draws of the operand draws the additions and the subtractions share
// (engine/exercises/operations): one script per way an operand is drawn.

#include <cstdint>

#include "tests/support/banco.h"
#include "tests/support/sorgente_scriptata.h"

namespace schede::test {

/// EstraiDecimale: the range die for `massimo` (999 or 9999), then NumeroCasuale = k / scala.
inline Estrazioni Dec(std::int64_t k, std::int64_t scala, std::int64_t massimo) {
    return Unisci({{Faccia(massimo == 999 ? 0 : 1, 2)}, Casuale(k, scala, massimo)});
}

/// EstraiMisto on a decimal face: 0 under Massimo 999, 1 under 9999; NumeroCasuale = k / scala.
inline Estrazioni Misto(std::int64_t faccia, std::int64_t k, std::int64_t scala) {
    return Unisci({{Faccia(faccia, 3)}, Casuale(k, scala, faccia == 0 ? 999 : 9999)});
}

/// EstraiMisto on the whole face: NumeroCasuale is drawn (here as 123,4, to be dropped), then
/// the whole number n = whole part of 9999 x r.
inline Estrazioni MistoIntero(std::int64_t n) {
    return Unisci({{Faccia(2, 3)}, Casuale(1234, 10, 9999), {Faccia(n, 9999)}});
}

/// Kind 4's constant die: 0 unit, 1 tenth, 2 hundredth.
inline Estrazioni Costante(std::int64_t faccia) { return {Faccia(faccia, 3)}; }

}  // namespace schede::test
