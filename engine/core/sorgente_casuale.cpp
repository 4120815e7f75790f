// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/sorgente_casuale.h"

#include <chrono>

namespace schede {

// The seeds come from a stream of their own: drawn from the sheets' stream, a chain of seeds
// would soon come back to one it had given.
SorgentePseudoCasuale::SorgentePseudoCasuale(std::uint64_t seme)
    : m_generatore(seme), m_semi(seme ^ 0x9E3779B97F4A7C15u) {}

SorgentePseudoCasuale SorgentePseudoCasuale::DallOrologio() {
    return SorgentePseudoCasuale(SemeDallOrologio());
}

double SorgentePseudoCasuale::Estrai() {
    // The top 53 bits make a double in [0, 1) exactly; std::generate_canonical may give 1.0.
    return static_cast<double>(m_generatore() >> 11) * 0x1.0p-53;
}

std::optional<std::uint64_t> SorgentePseudoCasuale::Ricomincia() {
    const std::uint64_t seme = 1 + m_semi() % (kSemiDellaFinestra - 1);
    m_generatore.seed(seme);
    return seme;
}

std::uint64_t SemeDallOrologio() {
    const auto adesso = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(adesso).count());
}

}  // namespace schede
