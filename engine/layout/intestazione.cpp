// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/layout/intestazione.h"

#include <string>

#include "engine/core/spezza_righe.h"

namespace schede::pagine {

namespace {
constexpr std::string_view kRigaNome =
    "Nome ____________________   Classe ________   Data ______________";
constexpr std::string_view kCorrezione = "CORREZIONE";
constexpr double kInterlinea = 1.6;  // header lines, in font heights
}  // namespace

double ScriviIntestazione(Pagine& pagine, int pagina, const Apertura& apertura, double punti) {
    const double riga = punti * kMmPerPunto * kInterlinea;
    double y = kMargineAlto + punti * kMmPerPunto;
    auto scrivi = [&](std::string testo, bool grassetto) {
        pagine.scritte.push_back(
            Scritta{pagina, apertura.sinistra, y, punti, std::move(testo), grassetto});
        y += riga;
    };
    scrivi(std::string(apertura.correzione ? kCorrezione : kRigaNome), apertura.correzione);
    if (apertura.di > 1) {
        scrivi(SchedaDi(apertura.numero, apertura.di), false);
    }
    scrivi(std::string(apertura.messaggio), true);
    return y;
}

}  // namespace schede::pagine
