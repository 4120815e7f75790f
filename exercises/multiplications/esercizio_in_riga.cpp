// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/multiplications/esercizio_in_riga.h"

#include "engine/core/maschere.h"
#include "engine/core/scrivi_esercizio.h"

namespace schede {
namespace {

// Describes a row exercise as data, then turns it into the two texts of a cell. InRiga fills the
// Esercizio with its terms, result and blank; CellaDi has TestoScheda write the worksheet side and
// TestoCorrezione the correction.
constexpr Scrittura kPrimo{maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga, 4};
// Shared by the second operand and the result; it differs from kPrimo only in the last value.
constexpr Scrittura kAltri{maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga, 0};

}  // namespace

Esercizio InRiga(Operazione operazione, Decimale primo, Decimale secondo, Decimale risultato) {
    Esercizio esercizio;
    esercizio.operazione = operazione;
    esercizio.termini = {Termine{primo, kPrimo}, Termine{secondo, kAltri}};
    esercizio.risultato = Termine{risultato, kAltri, true};
    esercizio.forma.spazio = " ________";
    return esercizio;
}

Cella CellaDi(const Esercizio& esercizio) {
    return Cella{TestoScheda(esercizio), TestoCorrezione(esercizio)};
}

}  // namespace schede
