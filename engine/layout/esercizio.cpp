// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/layout/esercizio.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace schede::pagine {

namespace {

// Splits an exercise into fixed text and blanks by walking its worksheet and correction forms side
// by side. Parole cuts both at spaces, Spazio recognises a word made of underscores alone, and
// Scomponi pairs the words by position, taking the text from the correction. A different word
// count, or a fixed word that differs, gives an empty result.
std::vector<std::string> Parole(std::string_view testo) {
    std::vector<std::string> parole;
    parole.reserve(static_cast<std::size_t>(std::count(testo.begin(), testo.end(), ' ')) + 1);
    std::size_t i = 0;
    while (i < testo.size()) {
        while (i < testo.size() && testo[i] == ' ') ++i;
        const std::size_t inizio = i;
        while (i < testo.size() && testo[i] != ' ') ++i;
        if (i > inizio) parole.emplace_back(testo.substr(inizio, i - inizio));
    }
    return parole;
}

bool Spazio(std::string_view parola) {
    return !parola.empty() && parola.find_first_not_of('_') == std::string_view::npos;
}

}  // namespace

std::string SenzaVirgolaFinale(std::string numero) {
    // The digit before the comma is required, so a comma standing alone stays. The cast matters
    // because isdigit is undefined for negative values, which UTF-8 bytes can have as plain char.
    if (numero.size() >= 2 && numero.back() == ',' &&
        std::isdigit(static_cast<unsigned char>(numero[numero.size() - 2])))
        numero.pop_back();
    return numero;
}

std::vector<Parte> Scomponi(const Cella& cella) {
    const std::vector<std::string> scheda = Parole(cella.scheda);
    const std::vector<std::string> correzione = Parole(cella.correzione);
    if (scheda.size() != correzione.size()) return {};

    std::vector<Parte> parti;
    for (std::size_t i = 0; i < scheda.size(); ++i) {
        const bool daRiempire = Spazio(scheda[i]);
        if (!daRiempire && scheda[i] != correzione[i]) return {};
        std::string parola = SenzaVirgolaFinale(correzione[i]);
        // Fixed words join the part before them, but a blank starts its own part and so does the
        // text after it: two blanks in a row stay two answers.
        if (daRiempire || parti.empty() || parti.back().daRiempire) {
            parti.push_back(Parte{std::move(parola), daRiempire});
        } else {
            parti.back().testo += ' ';
            parti.back().testo += parola;
        }
    }
    return parti;
}

}  // namespace schede::pagine
