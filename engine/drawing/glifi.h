// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The glyphs of the printer's font as cairo draws them, one table per face: each character's
// glyph and its unhinted advance. The measure and the PDF writer both place text with these
// advances, so a width measured is the width drawn. Private to this room.

#include <cairo.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/drawing/carattere.h"
#include "engine/layout/misura.h"

namespace schede::pagine {

struct Glifo {
    unsigned long indice = 0;
    double avanzamento = 0;  ///< at a size of 1 (font height units)
};

/// One face, regular or bold. Not for two threads at once: one table per document.
class Glifi {
  public:
    explicit Glifi(bool grassetto, const char* famiglia = kCarattereStampa);
    ~Glifi();
    Glifi(const Glifi&) = delete;
    Glifi& operator=(const Glifi&) = delete;

    /// Whether the face is a font of the system: without any, cairo draws with one of its own.
    bool Vero() const;
    /// Whether the face drawn is the family asked for, not another standing in for it.
    bool DellaFamiglia(const char* famiglia) const;

    /// The face, for cairo_set_font_face (the table keeps it).
    cairo_font_face_t* Faccia() const { return m_faccia; }

    const Glifo& Di(char32_t carattere);

    /// The font's kerning of `dopo` after `prima` at a size of 1 (its pair table).
    double Crenatura(char32_t prima, char32_t dopo);

    /// The face's ascent, descent and line gap at a size of 1.
    AltezzeRiga Altezze() const;

    /// Width of `testo` (UTF-8) at a size of 1.
    double Larghezza(std::string_view testo);

    /// Appends the glyphs of `testo` from (x, y) at `dimensione`; returns the x after them.
    double Posa(std::string_view testo, double x, double y, double dimensione,
                std::vector<cairo_glyph_t>& glifi);

  private:
    Glifo Cerca(char32_t carattere) const;

    cairo_font_face_t* m_faccia;
    cairo_scaled_font_t* m_font;  // at the unit size
    std::array<Glifo, 128> m_ascii{};
    std::unordered_map<char32_t, Glifo> m_altri;
    std::unordered_map<std::uint64_t, double> m_coppie;
};

/// The next character of `testo` from `i` (advanced past it); U+FFFD for a malformed byte.
char32_t ProssimoCarattere(std::string_view testo, std::size_t& i);

}  // namespace schede::pagine
