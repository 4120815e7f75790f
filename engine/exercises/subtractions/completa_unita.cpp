// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 9 and 10: what must be added to a number to reach the unit, or the next whole number.
// The numbers are written bare, with no padding, so the columns do not line up exactly.

#include "engine/core/maschere.h"
#include "engine/exercises/subtractions/sottrazioni.h"

namespace schede::sottrazioni {
namespace {

// Tenths 0,1 to 0,9 a quarter of the time, otherwise hundredths 0,01 to 0,99: never 0, never 1.
Decimale Frazione(Contesto& c) {
    if (c.Dado(4) == 0) return Decimale::daMillesimi((1 + c.Dado(9)) * 100);
    return Decimale::daMillesimi((1 + c.Dado(99)) * 10);
}

constexpr Scrittura kNumero = SoloDecimale(maschera::DecimaleSemplice);
constexpr Scrittura kIntero{maschera::Intera, maschera::Intera};
constexpr Forma kForma{"________", ""};

// The number, the blank for what it lacks, taken from the fraction, and the whole number.
Esercizio Completa(Decimale numero, Decimale frazione, std::int64_t intero, bool interoDaRiempire) {
    return Esercizio{
        .operazione = Operazione::Somma,
        .termini = {{numero, kNumero}, {Decimale::daIntero(1) - frazione, kNumero, true}},
        .risultato = {Decimale::daIntero(intero), kIntero, interoDaRiempire},
        .forma = kForma};
}

}  // namespace

void FaiScheda9(Contesto& c) {
    Griglia(c, "COMPLETA L'UNITA'", [&] {
        const Decimale frazione = Frazione(c);
        return Completa(frazione, frazione, 1, false);
    });
}

void FaiScheda10(Contesto& c) {
    Griglia(c, "COMPLETA ALL'UNITA' SUCCESSIVA", [&] {
        const Decimale frazione = Frazione(c);
        const std::int64_t intero = c.Dado(11);
        return Completa(Decimale::daIntero(intero) + frazione, frazione, intero + 1, true);
    });
}

}  // namespace schede::sottrazioni
