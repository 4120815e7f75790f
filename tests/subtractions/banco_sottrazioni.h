// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the subtraction tests share: building a sheet of one kind from any source, and the
// check that the cells of a table, written one after another, draw only their own.

#include <span>
#include <string>

#include "engine/core/scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/exercises/subtractions/sottrazioni.h"
#include "tests/support/banco.h"

namespace schede::test {

/// A sheet of the subtractions window from any source (see SchedaDa).
inline Scheda SchedaSottrazioni(SorgenteCasuale& caso, int tipo, int righe, int colonne) {
    return SchedaDa(Generatori(kSottrazioni), caso, tipo, righe, colonne);
}

/// All the cases (of one kind) in one sheet of one column, from their draws in a row: no draw
/// leaks from one cell to the next.
void VerificaSequenza(std::span<const CasoCella> casi);

/// VerificaSequenza for each kind from `primo` to `ultimo` on the cases of that kind; every
/// kind in the range must have some.
void VerificaSequenzePerTipo(std::span<const CasoCella> casi, int primo, int ultimo);

/// The whole rows of a one-cell sheet: "    " + cell + separator, then the row end.
std::string Riga(const std::string& cella, int separatore);

}  // namespace schede::test
