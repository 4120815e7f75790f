// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/operations/operazioni.h"

namespace schede::operazioni {

// Builds the terms and the running result in one pass. The still empty term list marks the first
// operand, which is taken as it is, so a difference starts from it: 12 and 0,5 give 11,5. Any
// operation but Somma subtracts.
Esercizio Conto(Operazione operazione, std::initializer_list<Operando> operandi) {
    Esercizio esercizio{operazione, {}, {}};
    esercizio.termini.reserve(operandi.size());
    Decimale risultato;
    for (const Operando& o : operandi) {
        if (esercizio.termini.empty())
            risultato = o.valore;
        else
            risultato =
                operazione == Operazione::Somma ? risultato + o.valore : risultato - o.valore;
        esercizio.termini.push_back(Termine{o.valore, o.scrittura});
    }
    esercizio.risultato = Termine{risultato, SoloDecimale(maschera::DecimaleRaggruppata), true};
    return esercizio;
}

}  // namespace schede::operazioni
