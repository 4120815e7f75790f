// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One exercise as parts: the fixed text and the blanks with their answers, found by setting
// the worksheet form of a cell beside its correction word by word.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/scheda.h"

namespace schede::pagine {

/// A run of words of the exercise, or a blank (`daRiempire`) whose answer is `testo`.
struct Parte {
    std::string testo;
    bool daRiempire = false;
    bool operator==(const Parte&) const = default;
};

/// The parts of a cell, spaces between words made single, a whole number's bare comma dropped
/// ("12," is written "12"). Empty when the two forms do not match word for word.
///
/// **Example**: `{"86,17 + 0,1 = ___ ", "86,17 + 0,1 = 86,27"}` gives
/// `{{"86,17 + 0,1 ="}, {"86,27", true}}`.
std::vector<Parte> Scomponi(const Cella& cella);

/// A number as written on a sheet ("1.234,5", "12,", "0,07") without a bare comma.
std::string SenzaVirgolaFinale(std::string numero);

}  // namespace schede::pagine
