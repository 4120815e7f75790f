// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Multiplications and divisions "in colonna", on the squares of the column layout, with the
// whole working on the correction and room for it on the worksheet.
//
// A multiplication: the factors right-aligned by their last digit, "x" in a column of its own
// one empty square right of the first factor; a rule; one partial product per digit of a
// second factor of two or more digits, each one square further left, the squares left on the
// right marked "-"; a second rule; the product with its comma counted from the right.
//
// A division, the Italian way: the dividend on the left, a vertical line after it, the divisor
// at the top right with a line under it and the quotient under that line; the working under
// the dividend, never right of the vertical line. A decimal divisor is first made whole: the
// correction's top row says so ("7,2:0,3=72:3") and its working is the whole divisor's.
//
// Products and quotients by a power of ten are done by moving the comma, not in column.

#include "engine/core/esercizio.h"
#include "engine/core/scheda.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

/// Whether the exercise is a product of two given positive numbers, neither a power of ten,
/// with the product as the one blank, and its working fits a page.
bool SiMoltiplicaInColonna(const Esercizio& esercizio);

/// Whether the exercise is a quotient of two given positive numbers, the divisor not a power
/// of ten, with the quotient (ending within three decimals) as the one blank, and its working
/// fits a page.
bool SiDivideInColonna(const Esercizio& esercizio);

/// Lays out one sheet of exercises that SiMoltiplicaInColonna accepts, from `pagine.quante` on.
void ImpaginaMoltiplicazioni(Pagine& pagine, const Scheda& scheda, const Apertura& apertura,
                             Lato lato, const SceltePagina& scelte, const MisuraTesto& misura);

/// Lays out one sheet of exercises that SiDivideInColonna accepts, the way `scelte.divisione`
/// says, from `pagine.quante` on.
void ImpaginaDivisioni(Pagine& pagine, const Scheda& scheda, const Apertura& apertura, Lato lato,
                       const SceltePagina& scelte, const MisuraTesto& misura);

}  // namespace schede::pagine
