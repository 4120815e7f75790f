// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/numbers/frazioni_decimali.h"

#include <array>

#include "engine/core/dadi.h"
#include "engine/core/scheda.h"

namespace schede::numeri {
namespace {

// Draws a fraction over a power of ten and the direction of the question, then builds one exercise
// holding numerator, denominator and decimal value. The direction decides only which of numerator
// and decimal is left blank, so both kinds of row share the same path.
constexpr std::array<std::int64_t, 3> kDenominatori{10, 100, 1000};
constexpr Scrittura kIntero{maschera::Intera, maschera::Intera};
constexpr Scrittura kDecimale = SoloDecimale(maschera::DecimaleSemplice);
constexpr Forma kFormaFrazione{"____", ""};

}  // namespace

FrazioneDecimale EstraiFrazione(SorgenteCasuale& caso) {
    const bool dalDecimale = Dado(caso, 2) == 1;
    const std::int64_t denominatore = kDenominatori[static_cast<std::size_t>(Dado(caso, 3))];
    // The k-th whole number that is not a multiple of 10: 9 of every 10.
    const std::int64_t k = Dado(caso, denominatore / 10 * 9);
    // Each block of 9 indices maps to the 9 numbers between two multiples of 10: k = 8 gives 9, k
    // = 9 gives 11, and 10 is skipped.
    const std::int64_t numeratore = k / 9 * 10 + k % 9 + 1;
    return {numeratore, denominatore, dalDecimale};
}

void FaiScheda10(Contesto& c) {
    Griglia(c, "Scrivi come numero decimale o come frazione decimale", [&] {
        const FrazioneDecimale f = EstraiFrazione(c.caso);
        // The division is exact for all three denominators, so nothing is lost: 7/100 becomes 7 *
        // 10 = 70 thousandths, 0,07.
        const Decimale valore = Decimale::daMillesimi(f.numeratore * (1000 / f.denominatore));
        return Esercizio{
            .operazione = Operazione::Frazione,
            .termini = {Termine{Decimale::daIntero(f.numeratore), kIntero, f.dalDecimale},
                        Termine{Decimale::daIntero(f.denominatore), kIntero}},
            .risultato = {valore, kDecimale, !f.dalDecimale},
            .forma = kFormaFrazione};
    });
}

}  // namespace schede::numeri
