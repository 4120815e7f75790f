// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sorgente_scriptata.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace schede::test {

SorgenteScriptata::SorgenteScriptata(std::initializer_list<double> estrazioni)
    : m_estrazioni(estrazioni) {}

SorgenteScriptata::SorgenteScriptata(std::vector<double> estrazioni)
    : m_estrazioni(std::move(estrazioni)) {}

double SorgenteScriptata::Estrai() {
    if (m_prossima >= m_estrazioni.size()) {
        throw std::out_of_range("scripted source exhausted after " +
                                std::to_string(m_estrazioni.size()) + " draws");
    }
    const double u = m_estrazioni[m_prossima++];
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(u >= 0.0 && u < 1.0)) throw std::domain_error("scripted draw outside [0, 1)");
    return u;
}

void SorgenteScriptata::Aggiungi(std::initializer_list<double> estrazioni) {
    // The read position stays put, so draws can be added even after the script has run out.
    m_estrazioni.insert(m_estrazioni.end(), estrazioni);
}

void SorgenteScriptata::Aggiungi(const std::vector<double>& estrazioni) {
    m_estrazioni.insert(m_estrazioni.end(), estrazioni.begin(), estrazioni.end());
}

double Faccia(std::int64_t f, std::int64_t facce) {
    // Aims at the middle of the face, away from rounding at its edges: Faccia(2, 3) is 2.5 / 3 =
    // 0.833, and times 3 the whole part is 2.
    return (static_cast<double>(f) + 0.5) / static_cast<double>(facce);
}

std::vector<double> Casuale(std::int64_t k, std::int64_t scala, std::int64_t massimo) {
    // Any scale other than 10 or 100 gets face 2 here; the check below then refuses those that are
    // not 1000.
    const std::int64_t faccia = scala == 10 ? 0 : scala == 100 ? 1 : 2;
    if ((scala != 10 && scala != 100 && scala != 1000) || k < 1 ||
        k > std::max<std::int64_t>(massimo, 1)) {
        throw std::invalid_argument("Casuale: impossible draw");
    }
    // The number's draw comes before the scale's: Casuale(1234, 10, 9999) gives 1233.5 / 9999,
    // then 0.5 / 3. A `massimo` below 1 counts as 1, which leaves k = 1 alone.
    return {Faccia(k - 1, massimo < 1 ? 1 : massimo), Faccia(faccia, 3)};
}

}  // namespace schede::test
