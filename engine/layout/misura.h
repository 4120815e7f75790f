// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How wide a run of text is in the printer's font, and how tall its lines are: the layouts
// ask, the code that draws the text answers with the same font it draws with.

#include <string_view>

namespace schede::pagine {

/// The font's own vertical measures, in ems: above the baseline, below it, and the gap the
/// font asks for between one line and the next.
struct AltezzeRiga {
    double salita = 0;
    double discesa = 0;
    double spazio = 0;
};

class MisuraTesto {
  public:
    virtual ~MisuraTesto() = default;
    /// Advance width in mm of `testo` (UTF-8) at `punti` points, as it will be drawn.
    virtual double Larghezza(std::string_view testo, double punti) const = 0;
    /// How much closer (negative) or further apart, in mm at `punti` points, the font sets
    /// the character `dopo` after the character `prima` (each one UTF-8 character) than
    /// their advances alone would. A font without kerning has none.
    virtual double Crenatura(std::string_view /*prima*/, std::string_view /*dopo*/,
                             double /*punti*/) const {
        return 0;
    }
    /// The font's line measures (regular face).
    virtual AltezzeRiga Altezze() const = 0;
};

}  // namespace schede::pagine
