// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/numbers/scomporre.h"

#include <cstdint>
#include <string_view>

#include "engine/core/dadi.h"
#include "engine/core/scheda.h"

namespace schede::numeri {
namespace {

// Draws a number digit by digit as a count of thousandths, then takes it apart again by dividing
// by each place from the thousands down. Both kinds store the same digits and places; the
// operation, the message and the width of the blank are what set them apart.
constexpr Scrittura kNumero = SoloDecimale(maschera::DecimaleRaggruppata);
struct Modo {
    Operazione operazione;
    std::string_view messaggio;
    Forma forma;  // a digit's blank, or an order's value's
};
constexpr Modo kOrdini{Operazione::Scomposizione, "Scomponi il numero nei suoi ordini", {"__", ""}};
constexpr Modo kSomma{
    Operazione::ScomposizioneInSomma, "Scomponi il numero in una somma", {"___", ""}};

void FaiScheda(Contesto& c, const Modo& modo) {
    Griglia(c, modo.messaggio, [&] {
        const Decimale numero = EstraiDaScomporre(c.caso);
        Esercizio esercizio{.operazione = modo.operazione,
                            .termini = {Termine{numero, kNumero}},
                            .forma = modo.forma};
        // From the thousands to the thousandths, each digit that is not 0.
        std::int64_t resto = numero.millesimi();
        // The draw stays below 10.000, so the first quotient is already a single digit. For 34,06
        // the rest starts at 34060: 10.000 gives 3, 1.000 gives 4, 10 gives 6, and the other
        // places give 0 and are skipped.
        for (std::int64_t posto = 1'000'000; posto > 0; posto /= 10) {
            const std::int64_t cifra = resto / posto;
            resto %= posto;
            if (cifra == 0) continue;
            esercizio.ordinati.push_back(
                Termine{Decimale::daIntero(cifra), kNumero, true, Decimale::daMillesimi(posto)});
        }
        return esercizio;
    });
}

}  // namespace

Decimale EstraiDaScomporre(SorgenteCasuale& caso) {
    const int intere = 1 + static_cast<int>(Dado(caso, 4));
    const int decimali = 1 + static_cast<int>(Dado(caso, 3));
    // A lone whole digit may be 0, as in 0,5, but a longer whole part must not begin with 0 or it
    // would have fewer digits than drawn.
    std::int64_t cifre = intere > 1 ? 1 + Dado(caso, 9) : Dado(caso, 10);
    for (int i = 1; i < intere; ++i) cifre = cifre * 10 + Dado(caso, 10);
    // Starts at 1 because the last decimal is drawn apart, below, where it cannot be 0.
    for (int i = 1; i < decimali; ++i) cifre = cifre * 10 + Dado(caso, 10);
    cifre = cifre * 10 + 1 + Dado(caso, 9);
    // Fills up to three decimals so that the digits count thousandths: 3406 with 2 decimals
    // becomes 34060.
    for (int i = decimali; i < 3; ++i) cifre *= 10;
    return Decimale::daMillesimi(cifre);
}

void FaiScheda7(Contesto& c) { FaiScheda(c, kOrdini); }
void FaiScheda8(Contesto& c) { FaiScheda(c, kSomma); }

}  // namespace schede::numeri
