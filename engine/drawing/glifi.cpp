// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drawing/glifi.h"

#include <cairo-ft.h>

#include <cairo-ft.h>

#include <string>

#include "engine/drawing/cairo_comune.h"

namespace schede::pagine {

namespace {
// Glyph metrics are read at a large size and scaled down: unhinted advances scale linearly.
constexpr double kDimensioneLettura = 1000.0;
}  // namespace

// Decodes one UTF-8 character; `i` must be below testo.size(). At least one byte is consumed, so
// loops over a text end even on malformed input. When a continuation byte is missing, `i` stays on
// the byte that broke the sequence, which is then read as the start of the next character.
char32_t ProssimoCarattere(std::string_view testo, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(testo[k]); };
    const unsigned char primo = byte(i++);
    if (primo < 0x80) return primo;
    int seguenti = primo >= 0xf0 ? 3 : primo >= 0xe0 ? 2 : primo >= 0xc0 ? 1 : -1;
    if (seguenti < 0) return U'\uFFFD';
    // The mask keeps the lead byte's payload: 5 bits with one byte to follow, 4 with two, 3 with
    // three. For C3 A8, 0xC3 & 0x1f is 3, then (3 << 6) | 0x28 gives U+00E8.
    char32_t codice = primo & (0x3f >> seguenti);
    for (; seguenti > 0; --seguenti) {
        if (i >= testo.size() || (byte(i) & 0xc0) != 0x80) return U'\uFFFD';
        codice = (codice << 6) | (byte(i++) & 0x3f);
    }
    return codice;
}

Glifi::Glifi(bool grassetto, const char* famiglia)
    : m_faccia(cairo_comune::Faccia(grassetto, famiglia)) {
    cairo_matrix_t dimensione;
    cairo_matrix_t identita;
    cairo_matrix_init_scale(&dimensione, kDimensioneLettura, kDimensioneLettura);
    cairo_matrix_init_identity(&identita);
    cairo_font_options_t* opzioni = cairo_comune::Opzioni();
    m_font = cairo_scaled_font_create(m_faccia, &dimensione, &identita, opzioni);
    cairo_font_options_destroy(opzioni);
    // Cerca needs m_font, so the table is filled last. Control characters and 0x7f keep the
    // default glyph 0 with no advance, and Di returns them as they are.
    for (char32_t c = 0x20; c < 0x7f; ++c) m_ascii[c] = Cerca(c);
}

Glifi::~Glifi() {
    cairo_scaled_font_destroy(m_font);
    cairo_font_face_destroy(m_faccia);
}

// Encodes the character back to UTF-8, the form cairo's text call takes. If the call fails or does
// not give exactly one glyph, the result is glyph 0 with a zero advance.
Glifo Glifi::Cerca(char32_t carattere) const {
    std::string utf8;
    if (carattere < 0x80) {
        utf8 += static_cast<char>(carattere);
    } else if (carattere < 0x800) {
        utf8 += static_cast<char>(0xc0 | (carattere >> 6));
        utf8 += static_cast<char>(0x80 | (carattere & 0x3f));
    } else if (carattere < 0x10000) {
        utf8 += static_cast<char>(0xe0 | (carattere >> 12));
        utf8 += static_cast<char>(0x80 | ((carattere >> 6) & 0x3f));
        utf8 += static_cast<char>(0x80 | (carattere & 0x3f));
    } else {
        utf8 += static_cast<char>(0xf0 | (carattere >> 18));
        utf8 += static_cast<char>(0x80 | ((carattere >> 12) & 0x3f));
        utf8 += static_cast<char>(0x80 | ((carattere >> 6) & 0x3f));
        utf8 += static_cast<char>(0x80 | (carattere & 0x3f));
    }
    // A null pointer makes cairo allocate the array, which is freed below whatever the outcome.
    cairo_glyph_t* glifi = nullptr;
    int quanti = 0;
    Glifo glifo;
    if (cairo_scaled_font_text_to_glyphs(m_font, 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                         &glifi, &quanti, nullptr, nullptr,
                                         nullptr) == CAIRO_STATUS_SUCCESS &&
        quanti == 1) {
        cairo_text_extents_t estensione;
        cairo_scaled_font_glyph_extents(m_font, glifi, 1, &estensione);
        glifo = Glifo{glifi[0].index, estensione.x_advance / kDimensioneLettura};
    }
    cairo_glyph_free(glifi);
    return glifo;
}

// The returned reference outlives later calls: m_ascii never moves and an unordered_map keeps its
// elements in place when it grows.
const Glifo& Glifi::Di(char32_t carattere) {
    if (carattere < 0x80) return m_ascii[carattere];
    auto trovato = m_altri.find(carattere);
    if (trovato == m_altri.end()) trovato = m_altri.emplace(carattere, Cerca(carattere)).first;
    return trovato->second;
}

double Glifi::Crenatura(char32_t prima, char32_t dopo) {
    // The pair is ordered, `prima` in the high 32 bits, so "AV" and "VA" have entries of their
    // own. Pairs without kerning are stored too, as 0.
    const std::uint64_t chiave = (std::uint64_t{prima} << 32) | dopo;
    if (const auto trovata = m_coppie.find(chiave); trovata != m_coppie.end())
        return trovata->second;
    double crenatura = 0;
    // Both glyphs are looked up before the face is locked, since Di may call cairo on the same
    // m_font.
    const unsigned long a = Di(prima).indice;
    const unsigned long b = Di(dopo).indice;
    if (FT_Face faccia = cairo_ft_scaled_font_lock_face(m_font)) {
        FT_Vector scarto{};
        if (FT_HAS_KERNING(faccia) && a != 0 && b != 0 &&
            FT_Get_Kerning(faccia, static_cast<FT_UInt>(a), static_cast<FT_UInt>(b),
                           FT_KERNING_UNSCALED, &scarto) == 0 &&
            faccia->units_per_EM > 0) {
            // Unscaled kerning is in font units: -150 in a face of 2048 units per em gives about
            // -0.073.
            crenatura = static_cast<double>(scarto.x) / faccia->units_per_EM;
        }
        cairo_ft_scaled_font_unlock_face(m_font);
    }
    m_coppie.emplace(chiave, crenatura);
    return crenatura;
}

bool Glifi::Vero() const { return cairo_scaled_font_get_type(m_font) == CAIRO_FONT_TYPE_FT; }

bool Glifi::DellaFamiglia(const char* famiglia) const {
    if (!Vero()) return false;
    FT_Face faccia = cairo_ft_scaled_font_lock_face(m_font);
    const bool stessa = faccia != nullptr && faccia->family_name != nullptr &&
                        std::string_view(faccia->family_name) == famiglia;
    cairo_ft_scaled_font_unlock_face(m_font);
    return stessa;
}

AltezzeRiga Glifi::Altezze() const {
    cairo_font_extents_t estensione;
    cairo_scaled_font_extents(m_font, &estensione);
    const double salita = estensione.ascent / kDimensioneLettura;
    // With ascent 905, descent 212 and height 1149 the result is 0.905, 0.212 and a gap of 0.032.
    const double discesa = estensione.descent / kDimensioneLettura;
    return {salita, discesa, estensione.height / kDimensioneLettura - salita - discesa};
}

double Glifi::Larghezza(std::string_view testo) {
    double larghezza = 0;
    for (std::size_t i = 0; i < testo.size();)
        larghezza += Di(ProssimoCarattere(testo, i)).avanzamento;
    return larghezza;
}

// Adds the same advances as Larghezza, without kerning. Two glyphs of advance 0.5 at size 10 from
// x = 20 land at 20 and 25, and 30 is returned.
double Glifi::Posa(std::string_view testo, double x, double y, double dimensione,
                   std::vector<cairo_glyph_t>& glifi) {
    for (std::size_t i = 0; i < testo.size();) {
        const Glifo& glifo = Di(ProssimoCarattere(testo, i));
        glifi.push_back(cairo_glyph_t{glifo.indice, x, y});
        x += glifo.avanzamento * dimensione;
    }
    return x;
}

}  // namespace schede::pagine
