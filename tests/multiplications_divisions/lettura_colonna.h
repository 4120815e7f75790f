// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An independent reader of the multiplications and divisions written in column: it takes the
// glyphs of a sheet's pages (from the page model or from a PDF read back with pdftotext
// -bbox), puts each on its square, finds the exercises in reading order and checks each one
// with its own exact arithmetic against the numbers of the correction's text: the factors,
// every partial product with its dashes, the product and its comma; the dividend and the
// divisor, made whole first when the divisor has decimals, the quotient and its comma, every
// product, every remainder, every digit brought down. Nothing of the engine is used.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/decimale.h"
#include "tests/layout/quadretti.h"

namespace schede::test {

/// One exercise as the correction's text writes it: "34,56 x 7 = 241,92", "7,2 : 0,3 = 24".
struct Conto {
    Decimale primo;
    Decimale secondo;
    Decimale risultato;
};

/// The exercises of a correction text with `segno` ('x' or ':'), row by row.
std::vector<Conto> ContiDelTesto(const std::string& correzione, char segno);

/// Where a cell was found: its page, the row of its first number (mm of the glyphs' centre)
/// and the square its first number starts or ends in.
struct PostoCella {
    int pagina = 0;
    double y = 0;
    int colonna = 0;
    bool operator==(const PostoCella&) const = default;
};

struct Lettura {
    std::string errore;  ///< empty: every exercise as it should be
    std::vector<PostoCella> celle;
    std::int64_t cifre = 0;  ///< digits, signs and commas checked on their squares
};

/// Checks the glyphs of one sheet (its pages only) written as multiplications in column on
/// squares of side `lato` mm; the working only when `correzione`.
Lettura LeggiMoltiplicazioni(const std::vector<Glifo>& glifi, const std::vector<Conto>& conti,
                             bool correzione, double tolleranza, double lato);

/// Checks the glyphs of one sheet written as divisions in column on squares of side `lato`
/// mm; the working only when `correzione`, with every product when not `breve`.
Lettura LeggiDivisioni(const std::vector<Glifo>& glifi, const std::vector<Conto>& conti,
                       bool correzione, bool breve, double tolleranza, double lato);

}  // namespace schede::test
