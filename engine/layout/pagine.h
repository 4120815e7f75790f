// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Laid-out pages: every run of text and every line with its page and its place on the paper.
// A layout function computes them once; the PDF writer, the printer and the preview only draw
// them, so the screen cannot differ from the paper. Plain C++: lengths in millimetres from the
// top-left corner of an A4 portrait page.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace schede::pagine {

inline constexpr double kLarghezzaA4 = 210.0;
inline constexpr double kAltezzaA4 = 297.0;

/// One run of text, drawn in the printer's font. `x` is where it starts, `y` its baseline.
struct Scritta {
    int pagina = 0;
    double x = 0;
    double y = 0;
    double punti = 12;
    std::string testo;  ///< UTF-8, one line
    bool grassetto = false;
};

/// One straight line: the squares of a grid, a rule under an addition.
struct Linea {
    int pagina = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double spessore = 0.2;            ///< mm
    std::uint32_t colore = 0x000000;  ///< 0xRRGGBB
};

/// A whole document: sheets or corrections, page after page.
struct Pagine {
    int quante = 0;  ///< number of pages
    std::vector<Linea> linee;
    std::vector<Scritta> scritte;
    /// Where a sheet's rows could not hold the exercises per row chosen, how many they hold
    /// (the fewest over the sheets); 0 when every row holds the number chosen.
    int entranoPerRiga = 0;
    /// The most pages one sheet takes; 0 when the layout does not say.
    int pagineScheda = 0;
    /// The font family the pages are set in; empty: the printer's.
    std::string carattere{};
};

/// `dopo`'s pages after those of `prima`, in one document: a set's worksheets and then its
/// corrections in one file. The font is the first's, or the second's when the first has none.
inline Pagine InUnDocumento(Pagine prima, const Pagine& dopo) {
    const int spostate = prima.quante;
    prima.linee.reserve(prima.linee.size() + dopo.linee.size());
    for (Linea linea : dopo.linee) {
        linea.pagina += spostate;
        prima.linee.push_back(linea);
    }
    prima.scritte.reserve(prima.scritte.size() + dopo.scritte.size());
    for (Scritta scritta : dopo.scritte) {
        scritta.pagina += spostate;
        prima.scritte.push_back(std::move(scritta));
    }
    prima.quante += dopo.quante;
    if (prima.carattere.empty()) prima.carattere = dopo.carattere;
    return prima;
}

}  // namespace schede::pagine
