// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Exercises written in columns, read back from their glyphs wherever those come from (a
// laid-out document or a PDF read with pdftotext -bbox), and checked against their cells.

#include <string>
#include <vector>

#include "tests/support/banco.h"

namespace schede::test {

inline constexpr double kLatoQuadretto = 5.0;   // mm
inline constexpr double kInizioGriglia = 15.0;  // mm from the paper's left edge

/// One word on a page: the centre of its box, in mm from the page's top left corner.
struct Glifo {
    int pagina = 0;
    double x = 0, y = 0;
    std::string testo;
};

/// One exercise as found on the paper: its rows from top to bottom, each left to right.
struct EsercizioLetto {
    int pagina = 0;
    std::vector<std::vector<Glifo>> righe;
};

/// The exercises in reading order: page after page, rows of exercises from top to bottom,
/// left to right. Lines holding any word other than one digit, a comma or a sign (the
/// header) are left out; the rest fall into blocks of rows one square apart, and a block
/// into runs of columns of squares with something in them.
std::vector<EsercizioLetto> Esercizi(const std::vector<Glifo>& glifi);

/// Empty when `letto` is `cella` written in columns (the result row only when `correzione`),
/// within `tolleranza` mm; otherwise the first difference. The operands and the result come
/// from the cell's correction text.
std::string Confronta(const EsercizioLetto& letto, const Cella& cella, bool correzione,
                      double tolleranza);

/// The x of an exercise's units digits.
double XUnita(const EsercizioLetto& letto);

}  // namespace schede::test
