// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the additions tests share besides the common bench: the scripted draws of the operand
// draws of each kind.

#include <cstdint>

#include "exercises/additions/addizioni.h"
#include "tests/support/banco.h"
#include "tests/support/sorgente_scriptata.h"

namespace schede::prova {

using test::Banco;
using test::CasoCella;
using test::Estrazioni;
using test::NomeCaso;
using test::Unisci;

/// A decimal draw: the range die for `massimo` (999 or 9999), then NumeroCasuale = k / scala.
inline Estrazioni Dec(std::int64_t k, std::int64_t scala, std::int64_t massimo) {
    return Unisci({{test::Faccia(massimo == 999 ? 0 : 1, 2)}, test::Casuale(k, scala, massimo)});
}

/// Mixed draw, face 0: a decimal under Massimo 999.
inline Estrazioni Piccolo(std::int64_t k, std::int64_t scala) {
    return Unisci({{test::Faccia(0, 3)}, test::Casuale(k, scala, 999)});
}

/// Mixed draw, face 1: a decimal under Massimo 9999.
inline Estrazioni Grande(std::int64_t k, std::int64_t scala) {
    return Unisci({{test::Faccia(1, 3)}, test::Casuale(k, scala, 9999)});
}

/// Mixed draw, face 2: NumeroCasuale is drawn (here as 123,4, to be dropped), then the whole
/// number n = whole part of 9999 x r.
inline Estrazioni Intero(std::int64_t n) {
    return Unisci({{test::Faccia(2, 3)}, test::Casuale(1234, 10, 9999), {test::Faccia(n, 9999)}});
}

/// Kind 6's last two draws: the die that picks X (0) or Y (1), then n under `massimo`.
inline Estrazioni Sostituisci(std::int64_t quale, std::int64_t n, std::int64_t massimo) {
    return {test::Faccia(quale, 2), test::Faccia(n, massimo)};
}

/// Kind 4's constant die: 0 unit, 1 tenth, 2 hundredth.
inline Estrazioni Costante(std::int64_t faccia) { return {test::Faccia(faccia, 3)}; }

}  // namespace schede::prova
