// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The signs of the typeset pages: the texts write the hyphen for minus and the letter x for
// times, as a terminal and the direct print can; the PDF layouts set the real signs, the minus
// longer and higher than the hyphen, the times sign as the class's books print it (the
// printer's font has both).

#include <string>
#include <string_view>

namespace schede::pagine {

inline constexpr std::string_view kMeno = "\u2212";
inline constexpr std::string_view kPer = "\u00d7";

/// `testo` (words single-spaced) with every minus sign, alone or before a digit at the start
/// of a word, and every times sign (an x alone) set as the real one.
///
/// **Example**: `ConSegniVeri("12 - 0,5 = -3")` gives "12 − 0,5 = −3", `ConSegniVeri("4 x 10")`
/// "4 × 10".
inline std::string ConSegniVeri(std::string_view testo) {
    std::string risultato;
    risultato.reserve(testo.size() + 8);
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const bool inizio = i == 0 || testo[i - 1] == ' ';
        const bool dopo = i + 1 == testo.size() || testo[i + 1] == ' ' ||
                          (testo[i + 1] >= '0' && testo[i + 1] <= '9');
        if (testo[i] == '-' && inizio && dopo) {
            risultato += kMeno;
        } else if (testo[i] == 'x' && inizio && (i + 1 == testo.size() || testo[i + 1] == ' ')) {
            risultato += kPer;
        } else {
            risultato += testo[i];
        }
    }
    return risultato;
}

}  // namespace schede::pagine
