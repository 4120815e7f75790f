// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/serie_di_schede.h"

#include <algorithm>

#include "engine/core/sorgente_casuale.h"

namespace schede {

namespace {

// How many seeds a sheet may try before one equal to an earlier sheet is taken anyway.
constexpr int kTentativiPerScheda = 1000;

}  // namespace

Scheda SchedaDelSeme(TabellaGeneratori tabella, Richiesta richiesta, std::uint64_t seme) {
    SorgentePseudoCasuale caso(seme);
    Scheda testi;
    GeneraScheda(testi, tabella, caso, richiesta);
    return testi;
}

SerieDiSchede SerieDaSeme(TabellaGeneratori tabella, Richiesta richiesta, std::uint64_t seme,
                          int quante) {
    SerieDiSchede serie;
    std::uint64_t prossimo = seme;
    while (serie.schede.size() < static_cast<std::size_t>(std::max(quante, 0))) {
        Scheda testi;
        std::uint64_t usato = prossimo;
        for (int tentativo = 0; tentativo < kTentativiPerScheda; ++tentativo) {
            usato = prossimo++;
            testi = SchedaDelSeme(tabella, richiesta, usato);
            const bool giaVista =
                std::any_of(serie.schede.begin(), serie.schede.end(),
                            [&](const Scheda& s) { return s.scheda == testi.scheda; });
            if (!giaVista) break;
        }
        serie.schede.push_back(std::move(testi));
        serie.semi.push_back(usato);
    }
    return serie;
}

SerieDiSchede SerieDaiSemi(TabellaGeneratori tabella, Richiesta richiesta,
                           std::span<const std::uint64_t> semi) {
    SerieDiSchede serie;
    for (const std::uint64_t seme : semi) {
        serie.schede.push_back(SchedaDelSeme(tabella, richiesta, seme));
        serie.semi.push_back(seme);
    }
    return serie;
}

}  // namespace schede
