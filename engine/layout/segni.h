// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The signs of the typeset pages: the texts write the hyphen for minus, as a terminal and the
// direct print can; the PDF layouts set the real minus sign, longer and higher (the printer's
// font has it).

#include <string>
#include <string_view>

namespace schede::pagine {

inline constexpr std::string_view kMeno = "\u2212";

/// `testo` (words single-spaced) with every minus sign, alone or before a digit at the start
/// of a word, set as the real one.
///
/// **Example**: `ConSegniVeri("12 - 0,5 = -3")` gives "12 − 0,5 = −3".
inline std::string ConSegniVeri(std::string_view testo) {
    std::string risultato;
    risultato.reserve(testo.size() + 8);
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const bool inizio = i == 0 || testo[i - 1] == ' ';
        const bool dopo = i + 1 == testo.size() || testo[i + 1] == ' ' ||
                          (testo[i + 1] >= '0' && testo[i + 1] <= '9');
        if (testo[i] == '-' && inizio && dopo) {
            risultato += kMeno;
        } else {
            risultato += testo[i];
        }
    }
    return risultato;
}

}  // namespace schede::pagine
