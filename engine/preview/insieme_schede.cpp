// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/preview/insieme_schede.h"

#include <algorithm>

namespace schede {

// Holds a growing set of sheets and draws new ones only when more are asked for than it has, so
// those already made stay the same as the count goes up and down.
InsiemeSchede::InsiemeSchede(Scheda prima, TabellaGeneratori generatori,
                             const StatoCondiviso& stato, SorgenteCasuale& caso, Cambi cambi)
    : m_generatori(generatori), m_stato(stato), m_caso(caso), m_cambi(cambi) {
    m_schede.push_back(std::move(prima));
}

InsiemeSchede::InsiemeSchede(TabellaGeneratori generatori, const StatoCondiviso& stato,
                             SorgenteCasuale& caso, Cambi cambi)
    : m_generatori(generatori), m_stato(stato), m_caso(caso), m_cambi(cambi) {}

std::span<const Scheda> InsiemeSchede::Prime(int quante) {
    const std::size_t n = static_cast<std::size_t>(std::max(1, quante));
    while (m_schede.size() < n) {
        Scheda nuova;
        Contesto contesto{m_caso, m_stato, nuova, m_cambi};
        NuovaScheda(contesto, m_generatori);
        m_schede.push_back(std::move(nuova));
    }
    // Asked for 2 after 5, it returns the first 2 and keeps the rest; a later call that adds
    // sheets may move them and invalidate this view.
    return std::span<const Scheda>(m_schede).first(n);
}

}  // namespace schede
