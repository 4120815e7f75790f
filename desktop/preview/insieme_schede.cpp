// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/preview/insieme_schede.h"

#include <algorithm>

#include "engine/core/serie_di_schede.h"

namespace schede {

InsiemeSchede::InsiemeSchede(Scheda prima, TabellaGeneratori generatori,
                             const StatoCondiviso& stato, SorgenteCasuale& caso, Cambi cambi,
                             std::vector<std::uint64_t> semi)
    : m_generatori(generatori),
      m_stato(stato),
      m_caso(caso),
      m_cambi(cambi),
      m_semiDati(std::move(semi)) {
    m_schede.push_back(std::move(prima));
    m_semi.push_back(m_semiDati.empty() ? std::nullopt
                                        : std::optional<std::uint64_t>(m_semiDati.front()));
}

InsiemeSchede::InsiemeSchede(TabellaGeneratori generatori, const StatoCondiviso& stato,
                             SorgenteCasuale& caso, Cambi cambi)
    : m_generatori(generatori), m_stato(stato), m_caso(caso), m_cambi(cambi) {}

std::span<const Scheda> InsiemeSchede::Prime(int quante) {
    const std::size_t n = static_cast<std::size_t>(std::max(1, quante));
    while (m_schede.size() < n && m_schede.size() < m_semiDati.size()) {
        // A sheet of a kept set, as its seed makes it.
        const std::uint64_t seme = m_semiDati[m_schede.size()];
        m_schede.push_back(SchedaDelSeme(
            m_generatori, {m_stato.Tipo, m_stato.Righe, m_stato.Colonne, m_cambi}, seme));
        m_semi.emplace_back(seme);
    }
    if (m_schede.size() < n) Disegna(n - m_schede.size());
    return std::span<const Scheda>(m_schede).first(n);
}

void InsiemeSchede::Disegna(std::size_t quante) {
    // The seeds in the order one by one would draw them; every sheet but the last made side by
    // side from its seed, then the last on the set's own source and variables, which are left
    // as drawing them one by one leaves them.
    std::vector<std::uint64_t> semi;
    const StatoCondiviso prima = m_stato;
    std::optional<std::uint64_t> seme = m_caso.Ricomincia();
    while (seme && semi.size() + 1 < quante) {
        semi.push_back(*seme);
        seme = m_caso.Ricomincia();
    }
    if (!seme && quante > 1) {
        // A source that cannot restart (a test's script) goes on as it is, one sheet after
        // the other; its Ricomincia changed nothing.
        for (std::size_t i = 0; i < quante; ++i) Aggiungi(m_caso.Ricomincia());
        return;
    }
    std::vector<Scheda> fatte = SchedeDeiSemi(m_generatori, prima, m_cambi, semi);
    for (std::size_t i = 0; i < fatte.size(); ++i) {
        m_schede.push_back(std::move(fatte[i]));
        m_semi.emplace_back(semi[i]);
    }
    Aggiungi(seme);
}

void InsiemeSchede::Aggiungi(std::optional<std::uint64_t> seme) {
    Scheda nuova;
    Contesto contesto{m_caso, m_stato, nuova, m_cambi};
    NuovaScheda(contesto, m_generatori);
    m_schede.push_back(std::move(nuova));
    m_semi.push_back(seme);
}

std::optional<std::vector<std::uint64_t>> InsiemeSchede::Semi(int quante) {
    Prime(quante);
    std::vector<std::uint64_t> semi;
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(1, quante)); ++i) {
        if (!m_semi[i]) return std::nullopt;
        semi.push_back(*m_semi[i]);
    }
    return semi;
}

}  // namespace schede
