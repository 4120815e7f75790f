// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drawing/misura_cairo.h"

#include "engine/drawing/glifi.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

// Measures text in millimetres, scaling the size-1 figures of one regular-face glyph table by the
// point size and kMmPerPunto; Altezze alone stays at size 1.
MisuraCairo::MisuraCairo(const char* famiglia)
    : m_glifi(std::make_unique<Glifi>(false, famiglia)) {}

MisuraCairo::~MisuraCairo() = default;

double MisuraCairo::Larghezza(std::string_view testo, double punti) const {
    return m_glifi->Larghezza(testo) * punti * kMmPerPunto;
}

// Only the first character of each argument counts; an empty one gives 0 before anything is
// decoded.
double MisuraCairo::Crenatura(std::string_view prima, std::string_view dopo, double punti) const {
    std::size_t i = 0;
    std::size_t j = 0;
    if (prima.empty() || dopo.empty()) return 0;
    return m_glifi->Crenatura(ProssimoCarattere(prima, i), ProssimoCarattere(dopo, j)) * punti *
           kMmPerPunto;
}

AltezzeRiga MisuraCairo::Altezze() const { return m_glifi->Altezze(); }

}  // namespace schede::pagine
