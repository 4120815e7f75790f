// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "exercises/operations/operazioni.h"

namespace schede::operazioni {

// Chains the terms from left to right into a sum or a difference, growing the text and the running
// result together. Each operand is written with its own masks, the result with the grouped decimal
// mask alone.
Cella Operazione(Segno segno, std::initializer_list<Termine> termini) {
    const bool piu = segno == Segno::Piu;
    std::string operazione;
    Decimale risultato;
    for (const Termine& t : termini) {
        if (operazione.empty()) {
            // The first term is the starting value: subtracting it from zero would turn 9 - 4 into
            // -13 instead of 5.
            risultato = t.valore;
        } else {
            operazione += piu ? " + " : " - ";
            risultato = piu ? risultato + t.valore : risultato - t.valore;
        }
        operazione += Allinea(Formatta(t.valore, t.maschere.intera, t.maschere.decimale), 4);
    }
    return Cella{operazione + " = ___ ",
                 operazione + " = " + ScriviMaschera(risultato, maschera::DecimaleRaggruppata)};
}

}  // namespace schede::operazioni
