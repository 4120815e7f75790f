// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/sorgente_casuale.h"

#include <chrono>

namespace schede {

SorgentePseudoCasuale::SorgentePseudoCasuale(std::uint64_t seme) : m_generatore(seme) {}

SorgentePseudoCasuale SorgentePseudoCasuale::DallOrologio() {
    return SorgentePseudoCasuale(SemeDallOrologio());
}

double SorgentePseudoCasuale::Estrai() {
    // The top 53 bits make a double in [0, 1) exactly; std::generate_canonical may give 1.0.
    return static_cast<double>(m_generatore() >> 11) * 0x1.0p-53;
}

std::uint64_t SemeDallOrologio() {
    const auto adesso = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(adesso).count());
}

}  // namespace schede
