// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Counting characters of UTF-8 text: the sheet's widths are in characters, not bytes.

#include <cstddef>
#include <string_view>

namespace schede {

/// Whether a character starts at byte `i`: at every byte that is not a continuation byte,
/// and also at a stray continuation byte after an ASCII one or at the start, so that broken
/// text still counts every byte towards some character and ASCII bytes (space, CR) always
/// start one.
inline bool InizioCarattere(std::string_view testo, std::size_t i) {
    const auto byte = static_cast<unsigned char>(testo[i]);
    if ((byte & 0xC0) != 0x80) return true;
    return i == 0 || static_cast<unsigned char>(testo[i - 1]) < 0x80;
}

/// Number of characters of a UTF-8 text.
inline std::size_t ContaCaratteri(std::string_view testo) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) n += InizioCarattere(testo, i) ? 1u : 0u;
    return n;
}

}  // namespace schede
