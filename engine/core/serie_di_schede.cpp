// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/serie_di_schede.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "engine/core/sorgente_casuale.h"

namespace schede {

namespace {

// How many seeds a sheet may try before one equal to an earlier sheet is taken anyway.
constexpr int kTentativiPerScheda = 1000;
// Threads enough for a set of 40 sheets on a desktop; the rest of the machine stays free.
constexpr std::size_t kFiliAlPiu = 8;

Scheda SchedaDiUnSeme(TabellaGeneratori tabella, StatoCondiviso stato, Cambi cambi,
                      std::uint64_t seme) {
    SorgentePseudoCasuale caso(seme);
    Scheda testi;
    Contesto contesto{caso, stato, testi, cambi};
    NuovaScheda(contesto, tabella);
    return testi;
}

}  // namespace

Scheda SchedaDelSeme(TabellaGeneratori tabella, Richiesta richiesta, std::uint64_t seme) {
    return SchedaDiUnSeme(tabella, StatoDellaRichiesta(richiesta), richiesta.cambi, seme);
}

std::vector<Scheda> SchedeDeiSemi(TabellaGeneratori tabella, const StatoCondiviso& stato,
                                  Cambi cambi, std::span<const std::uint64_t> semi) {
    std::vector<Scheda> schede(semi.size());
    // A sheet whose exercises are drawn again until they meet a carrying choice can take
    // thousands of draws: each thread makes every n-th sheet.
    const std::size_t fili =
        std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), kFiliAlPiu);
    const std::size_t n = std::min(fili, semi.size());
    std::vector<std::exception_ptr> errori(n);
    const auto fai = [&](std::size_t filo) {
        try {
            for (std::size_t i = filo; i < semi.size(); i += n)
                schede[i] = SchedaDiUnSeme(tabella, stato, cambi, semi[i]);
        } catch (...) {
            errori[filo] = std::current_exception();
        }
    };
    std::vector<std::thread> altri;
    for (std::size_t filo = 1; filo < n; ++filo) altri.emplace_back(fai, filo);
    if (n > 0) fai(0);
    for (std::thread& t : altri) t.join();
    for (const std::exception_ptr& e : errori)
        if (e) std::rethrow_exception(e);
    return schede;
}

SerieDiSchede SerieDaSeme(TabellaGeneratori tabella, Richiesta richiesta, std::uint64_t seme,
                          int quante) {
    SerieDiSchede serie;
    const auto n = static_cast<std::size_t>(std::max(quante, 0));
    const StatoCondiviso stato = StatoDellaRichiesta(richiesta);
    // The sheets of the next seeds, made ahead side by side, as many as are still missing:
    // pronte[i] is the sheet of primaPronta + i.
    std::vector<Scheda> pronte;
    std::uint64_t primaPronta = seme;
    const auto schedaDi = [&](std::uint64_t s) -> Scheda& {
        if (s - primaPronta >= pronte.size()) {
            std::vector<std::uint64_t> semi(n - serie.schede.size());
            for (std::size_t i = 0; i < semi.size(); ++i) semi[i] = s + i;
            pronte = SchedeDeiSemi(tabella, stato, richiesta.cambi, semi);
            primaPronta = s;
        }
        return pronte[s - primaPronta];
    };
    std::uint64_t prossimo = seme;
    while (serie.schede.size() < n) {
        Scheda testi;
        std::uint64_t usato = prossimo;
        for (int tentativo = 0; tentativo < kTentativiPerScheda; ++tentativo) {
            usato = prossimo++;
            testi = std::move(schedaDi(usato));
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
    return {SchedeDeiSemi(tabella, StatoDellaRichiesta(richiesta), richiesta.cambi, semi),
            std::vector<std::uint64_t>(semi.begin(), semi.end())};
}

}  // namespace schede
