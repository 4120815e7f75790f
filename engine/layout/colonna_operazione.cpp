// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "engine/layout/colonna.h"

namespace schede::pagine {

// Turns an exercise into the digit strings that a column sum or difference is written with.
// InColonna accepts two or more given, non-negative terms (exactly two for a difference) with a
// blank, non-negative result, and returns nullopt otherwise. What it accepts goes term by term
// through NumeroDi, which splits the thousandths into whole and decimal digits.
Numero NumeroDi(Decimale valore) {
    Numero numero;
    numero.valore = valore;
    numero.intere = std::to_string(valore.millesimi() / 1000);
    // Adding 1000 keeps the leading zeros: 12050 thousandths leave 50, "1050" loses its 1 and
    // gives "050", and the loop trims that to "05". A whole number ends with no decimals.
    std::string decimali = std::to_string(1000 + valore.millesimi() % 1000).substr(1);
    while (!decimali.empty() && decimali.back() == '0') decimali.pop_back();
    numero.decimali = std::move(decimali);
    return numero;
}

std::optional<Operazione> InColonna(const Esercizio& esercizio) {
    const bool somma = esercizio.operazione == schede::Operazione::Somma;
    if (!somma && esercizio.operazione != schede::Operazione::Differenza) return std::nullopt;
    if (esercizio.termini.size() < 2 || !esercizio.risultato.daRiempire) return std::nullopt;
    // A column subtraction takes one number from another, never a larger one.
    if (!somma && esercizio.termini.size() != 2) return std::nullopt;
    const auto dato = [](const Termine& t) { return !t.daRiempire && t.valore >= Decimale{}; };
    if (!std::all_of(esercizio.termini.begin(), esercizio.termini.end(), dato) ||
        esercizio.risultato.valore < Decimale{})
        return std::nullopt;

    Operazione operazione;
    operazione.segno = somma ? '+' : '-';
    operazione.operandi.reserve(esercizio.termini.size());
    for (const Termine& t : esercizio.termini) operazione.operandi.push_back(NumeroDi(t.valore));
    operazione.risultato = NumeroDi(esercizio.risultato.valore);
    return operazione;
}

}  // namespace schede::pagine
