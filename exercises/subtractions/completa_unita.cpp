// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 9 and 10: what must be added to a number to reach the unit, or the next whole number.
// The numbers are written bare, with no padding, so the columns do not line up exactly.

#include <string>

#include "engine/core/maschere.h"
#include "exercises/subtractions/sottrazioni.h"

namespace schede::sottrazioni {
namespace {

// Tenths 0,1 to 0,9 a quarter of the time, otherwise hundredths 0,01 to 0,99: never 0, never 1.
Decimale Frazione(Contesto& c) {
    if (c.Dado(4) == 0) return Decimale::daMillesimi((1 + c.Dado(9)) * 100);
    return Decimale::daMillesimi((1 + c.Dado(99)) * 10);
}

std::string Scrivi(Decimale valore) { return ScriviMaschera(valore, maschera::DecimaleSemplice); }

// Taken from the fraction, not from the whole number.
std::string Complemento(Decimale frazione) { return Scrivi(Decimale::daIntero(1) - frazione); }

}  // namespace

void FaiScheda9(Contesto& c) {
    Griglia(c, "COMPLETA L'UNITA'", [&] {
        const Decimale frazione = Frazione(c);
        const std::string numero = Scrivi(frazione);
        return Cella{numero + " + ________ = 1", numero + " + " + Complemento(frazione) + " = 1"};
    });
}

void FaiScheda10(Contesto& c) {
    Griglia(c, "COMPLETA ALL'UNITA' SUCCESSIVA", [&] {
        const Decimale frazione = Frazione(c);
        const std::int64_t intero = c.Dado(11);
        const std::string numero = Scrivi(Decimale::daIntero(intero) + frazione);
        return Cella{numero + " + ________ = ________",
                     numero + " + " + Complemento(frazione) + " = " +
                         ScriviMaschera(Decimale::daIntero(intero + 1), maschera::Intera)};
    });
}

}  // namespace schede::sottrazioni
