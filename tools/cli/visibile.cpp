// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/visibile.h"

#include <cstdio>

namespace schede::cli {

namespace {

// A C0 control or DEL, but not the line break.
bool Controllo(unsigned char c) { return (c < 0x20 && c != '\n') || c == 0x7f; }

// Four characters for each byte, 0x1b giving "\x1b", so substr(2) in the callers leaves just the
// two hex digits.
std::string Codice(unsigned char c) {
    char testo[8];
    std::snprintf(testo, sizeof testo, "\\x%02x", c);
    return testo;
}

// U+0080 to U+009F, written in UTF-8 as C2 80 to C2 9F: the C1 controls (CSI is U+009B).
bool SecondoDiC1(unsigned char c) { return c >= 0x80 && c <= 0x9f; }

}  // namespace

std::string Visibile(std::string_view testo) {
    std::string visibile;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        if (Controllo(c)) {
            visibile += Codice(c);
        } else if (c == 0xc2 && i + 1 < testo.size() &&
                   SecondoDiC1(static_cast<unsigned char>(testo[i + 1]))) {
            visibile += "\\u00" + Codice(static_cast<unsigned char>(testo[++i])).substr(2);
        } else {
            visibile += testo[i];
        }
    }
    return visibile;
}

// No put area is ever set, so each character arrives here alone, and a C2 has to be held in
// m_dopoC2 until the next byte tells what it begins.
SoloVisibili::int_type SoloVisibili::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const auto byte = static_cast<unsigned char>(traits_type::to_char_type(c));
    if (m_dopoC2) {
        m_dopoC2 = false;
        if (SecondoDiC1(byte)) {
            m_destinazione << "\\u00" << Codice(byte).substr(2);
            return c;
        }
        // The held C2 began an ordinary character, as in C2 B0: it goes out first, then this byte
        // is judged afresh, since it may be a control or another C2.
        m_destinazione.put(static_cast<char>(0xc2));
    }
    if (byte == 0xc2) {
        m_dopoC2 = true;
    } else if (Controllo(byte)) {
        m_destinazione << Codice(byte);
    } else {
        m_destinazione.put(static_cast<char>(byte));
    }
    return m_destinazione ? c : traits_type::eof();
}

int SoloVisibili::sync() {
    // A C2 still held is written before the flush, or a text ending in it would lose it.
    if (m_dopoC2) {
        m_dopoC2 = false;
        m_destinazione.put(static_cast<char>(0xc2));
    }
    m_destinazione.flush();
    return m_destinazione ? 0 : -1;
}

}  // namespace schede::cli
