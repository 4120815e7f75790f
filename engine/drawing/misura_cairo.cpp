// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drawing/misura_cairo.h"

#include "engine/drawing/glifi.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

MisuraCairo::MisuraCairo() : m_glifi(std::make_unique<Glifi>(false)) {}

MisuraCairo::~MisuraCairo() = default;

double MisuraCairo::Larghezza(std::string_view testo, double punti) const {
    return m_glifi->Larghezza(testo) * punti * kMmPerPunto;
}

}  // namespace schede::pagine
