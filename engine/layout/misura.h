// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How wide a run of text is in the printer's font: the layouts ask, the code that draws the
// text answers with the same font it draws with.

#include <string_view>

namespace schede::pagine {

class MisuraTesto {
  public:
    virtual ~MisuraTesto() = default;
    /// Advance width in mm of `testo` (UTF-8) at `punti` points, as it will be drawn.
    virtual double Larghezza(std::string_view testo, double punti) const = 0;
};

}  // namespace schede::pagine
