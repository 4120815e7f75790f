// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/layout/intestazione.h"

#include <string>

#include "engine/core/spezza_righe.h"

namespace schede::pagine {

namespace {
// Writes the opening lines of a sheet's pages and puts the accents into its instruction line.
// ScriviIntestazione serves the first page and ScriviSeguito the following ones; both return the y
// below what they wrote. The following pages' headers end in an unfinished "di ", which
// ChiudiSeguiti completes once the sheet's page count is known, so it has to run after the sheet's
// last page and before the next sheet's headers are noted.
constexpr std::string_view kRigaNome =
    "Nome ____________________   Classe ________   Data ______________";
constexpr std::string_view kCorrezione = "CORREZIONE";
constexpr double kInterlinea = 1.6;  // header lines, in font heights

// The vowels with their grave accent, as Italian writes a stressed final vowel (È for E).
std::string_view Accentata(char vocale) {
    switch (vocale) {
        case 'A':
            return "\u00C0";
        case 'E':
            return "\u00C8";
        case 'I':
            return "\u00CC";
        case 'O':
            return "\u00D2";
        case 'U':
            return "\u00D9";
        case 'a':
            return "\u00E0";
        case 'e':
            return "\u00E8";
        case 'i':
            return "\u00EC";
        case 'o':
            return "\u00F2";
        case 'u':
            return "\u00F9";
        default:
            return {};
    }
}

bool Lettera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

std::string ConAccenti(std::string_view testo) {
    std::string scritto;
    scritto.reserve(testo.size() + 4);
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // An apostrophe closes a word when the text ends there or no letter follows: in
        // "UN'UNITA'" the first is followed by U and stays, the last one ends the text and turns
        // the A into "À".
        const bool fineParola = i + 1 < testo.size() && testo[i + 1] == '\'' &&
                                (i + 2 == testo.size() || !Lettera(testo[i + 2]));
        // "PO'" is cut short, not stressed: it keeps its apostrophe.
        const bool po = i > 0 && (testo[i - 1] == 'P' || testo[i - 1] == 'p') &&
                        (i == 1 || !Lettera(testo[i - 2]));
        // The P has to begin the word for the exception to hold: "PO'" stays as it is, while
        // "CAPO'" becomes "CAPÒ". Consonants have no accented form and keep their apostrophe.
        if (fineParola && !po && !Accentata(testo[i]).empty()) {
            scritto += Accentata(testo[i]);
            ++i;  // the apostrophe
        } else {
            scritto += testo[i];
        }
    }
    return scritto;
}

double ScriviSeguito(Pagine& pagine, int pagina, const Apertura& apertura, int pagina_della_scheda,
                     double punti, std::vector<std::size_t>& seguiti) {
    const double riga = punti * kMmPerPunto * kInterlinea;
    double y = kMargineAlto + punti * kMmPerPunto;
    pagine.scritte.push_back(Scritta{pagina, apertura.sinistra, y, punti,
                                     std::string(apertura.correzione ? kCorrezione : kRigaNome),
                                     apertura.correzione});
    y += riga;
    std::string dove = apertura.di > 1 ? SchedaDi(apertura.numero, apertura.di) + " \u00B7 " : "";
    dove += "pagina " + std::to_string(pagina_della_scheda) + " di ";
    // The index is noted before the push, so it is that of the header added next. An index
    // survives the vector's reallocations, where a pointer would not, but nothing may be inserted
    // before it or removed until ChiudiSeguiti has run.
    seguiti.push_back(pagine.scritte.size());
    pagine.scritte.push_back(Scritta{pagina, apertura.sinistra, y, punti, std::move(dove), false});
    return y + riga;
}

void ChiudiSeguiti(Pagine& pagine, std::vector<std::size_t>& seguiti, int quante) {
    for (const std::size_t i : seguiti) pagine.scritte[i].testo += std::to_string(quante);
    pagine.pagineScheda = std::max(pagine.pagineScheda, quante);
    // Without this the next sheet's call would append its number to these headers as well.
    seguiti.clear();
}

double ScriviIntestazione(Pagine& pagine, int pagina, const Apertura& apertura, double punti) {
    const double riga = punti * kMmPerPunto * kInterlinea;
    double y = kMargineAlto + punti * kMmPerPunto;
    auto scrivi = [&](std::string testo, bool grassetto) {
        pagine.scritte.push_back(
            Scritta{pagina, apertura.sinistra, y, punti, std::move(testo), grassetto});
        y += riga;
    };
    // One line in either case, name or "CORREZIONE", so the returned y is the same for a worksheet
    // and its correction.
    scrivi(std::string(apertura.correzione ? kCorrezione : kRigaNome), apertura.correzione);
    if (apertura.di > 1) {
        scrivi(SchedaDi(apertura.numero, apertura.di), false);
    }
    scrivi(ConAccenti(apertura.messaggio), true);
    return y;
}

}  // namespace schede::pagine
