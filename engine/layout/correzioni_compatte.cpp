// SPDX-License-Identifier: GPL-3.0-or-later

// "Correzioni compatte": the answers of a whole set, sheet by sheet, "Scheda 7: 1) 12,5
// 2) 3,08 ...", several sheets to a page, in reading order, so that a class's sheets are
// marked from a page or two instead of a correction per pupil.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scrivi_esercizio.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

namespace {
constexpr std::string_view kTitolo = "CORREZIONI";
constexpr double kInterlinea = 1.5;  // lines of answers, in font heights
constexpr double kDistacco = 0.6;    // more between two sheets, in font heights
constexpr double kSpazioVoci = 4.0;  // mm between two answers on a line
constexpr double kDiscesa = 0.25;    // below the baseline, in font heights
}  // namespace

std::string RisposteDi(const Esercizio& esercizio) {
    std::string risposte;
    for (const Parte& parte : Parti(esercizio)) {
        if (!parte.daRiempire) continue;
        if (!risposte.empty()) risposte += " / ";
        risposte += parte.testo;
    }
    return risposte;
}

Pagine ImpaginaCorrezioniCompatte(std::span<const Scheda> schede, const SceltePagina& scelte,
                                  const MisuraTesto& misura) {
    const double punti = scelte.punti;
    const double altezza = punti * kMmPerPunto;
    const double riga = kInterlinea * altezza;
    const double destra = kLarghezzaA4 - kMargineLato;
    const double fondo = kAltezzaA4 - kMargineBasso - kDiscesa * altezza;
    Pagine pagine;
    int pagina = pagine.quante++;
    double y = kMargineAlto + altezza;
    pagine.scritte.push_back(Scritta{pagina, kMargineLato, y, punti, std::string(kTitolo), true});
    y += riga;
    const int n = static_cast<int>(schede.size());
    std::string seguito;  // the sheet going on at the top of a new page
    const auto aCapo = [&] {
        y += riga;
        if (y > fondo) {
            pagina = pagine.quante++;
            y = kMargineAlto + altezza;
            if (!seguito.empty())
                pagine.scritte.push_back(Scritta{pagina, kMargineLato, y, punti, seguito, true});
        }
    };
    for (int k = 0; k < n; ++k) {
        const Scheda& scheda = schede[static_cast<std::size_t>(k)];
        y += kDistacco * altezza;
        if (y > fondo) {
            pagina = pagine.quante++;
            y = kMargineAlto + altezza;
        }
        // "Scheda 7:" and, after it, the answers; a line goes on below, under the first answer.
        const std::string titolo = "Scheda " + std::to_string(k + 1) + ":";
        pagine.scritte.push_back(Scritta{pagina, kMargineLato, y, punti, titolo, true});
        seguito = "Scheda " + std::to_string(k + 1) + " (segue):";
        const double rientro =
            kMargineLato +
            std::max(misura.Larghezza(titolo, punti), misura.Larghezza(seguito, punti)) +
            kSpazioVoci;
        double x = rientro;
        for (std::size_t i = 0; i < scheda.esercizi.size(); ++i) {
            const std::string voce = std::to_string(i + 1) + ") " + RisposteDi(scheda.esercizi[i]);
            const double larghezza = misura.Larghezza(voce, punti);
            if (x > rientro && x + larghezza > destra) {
                aCapo();
                x = rientro;
            }
            pagine.scritte.push_back(Scritta{pagina, x, y, punti, voce, false});
            x += larghezza + kSpazioVoci;
        }
        seguito.clear();
        aCapo();
    }
    return pagine;
}

}  // namespace schede::pagine
