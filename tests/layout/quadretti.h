// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Exercises written in columns, read back from their glyphs wherever those come from (a
// laid-out document or a PDF read with pdftotext -bbox), and checked against their cells.

#include <optional>
#include <string>
#include <vector>

#include "tests/support/banco.h"

namespace schede::test {

inline constexpr double kInizioGriglia = 15.0;  // mm from the paper's left edge
inline constexpr const char* kMeno = "\u2212";  // the typeset minus sign

/// How the exercises were laid out: what the checker expects.
struct Regole {
    double lato = 5.0;  ///< a square's side, mm
    bool segniADestra = true;
    bool nomi = false;
    bool riporti = true;
    bool pareggia = false;  ///< the correction's zeros after the comma
};

/// One word on a page: the centre of its box, in mm from the page's top left corner.
struct Glifo {
    int pagina = 0;
    double x = 0, y = 0;
    std::string testo;
};

/// One exercise as found on the paper: its rows from top to bottom, each left to right; the
/// names of the places over it, left to right; how far above its first row the nearest word
/// over its columns is (none on the page: nullopt).
struct EsercizioLetto {
    int pagina = 0;
    std::vector<std::vector<Glifo>> righe;
    std::vector<Glifo> nomi;
    std::optional<double> sopra;
};

/// The exercises in reading order: page after page, rows of exercises from top to bottom,
/// left to right. Lines holding any word other than one digit, a comma, a sign or a place's
/// name (the header) are left out; lines of names go with the exercises below them; the rest
/// fall into blocks of rows one square apart, and a block into runs of columns of squares
/// with something in them, a column of signs alone going with the run it belongs to.
std::vector<EsercizioLetto> Esercizi(const std::vector<Glifo>& glifi, const Regole& regole);

/// Empty when `letto` is `cella` written in columns as `regole` say (the result row only when
/// `correzione`), within `tolleranza` mm; otherwise the first difference. The operands and
/// the result come from the cell's correction text.
std::string Confronta(const EsercizioLetto& letto, const Cella& cella, bool correzione,
                      const Regole& regole, double tolleranza);

/// The x of an exercise's units digits.
double XUnita(const EsercizioLetto& letto, const Regole& regole);

}  // namespace schede::test
