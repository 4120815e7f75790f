// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/numbers/numeri.h"

#include <array>
#include <cstdint>

#include "engine/core/maschere.h"
#include "engine/core/scheda.h"

namespace schede {
namespace {

// The place values in the order the decomposition is written; counts are drawn from the last
// (thousandths) to the first (hundreds).
constexpr std::array<Decimale, 6> kPosti{
    Decimale::daIntero(100),    Decimale::daIntero(10),    Decimale::daIntero(1),
    Decimale::daMillesimi(100), Decimale::daMillesimi(10), Decimale::daMillesimi(1),
};

// What tells the two composing kinds apart.
struct Composizione {
    // Largest count a place can have when it is present; counts run from 1 to this.
    std::int64_t contoMassimo;
    Separatori separatori;
};

constexpr Scrittura kConto{maschera::Intera, maschera::Intera};
constexpr Scrittura kNumero{maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga};
constexpr Forma kFormaComposizione{"________", ""};

// At most 9 per place keeps each count a single digit of the number, which reaches 999,999 at
// most.
constexpr Composizione kSoloCifre{9, Separatori{15, 14}};
// Counts of two digits spill into the higher places, so the number can reach 99 * 111,111 =
// 10.999,989.
constexpr Composizione kConRiporti{99, Separatori{13, 12}};

// Both composing kinds run through here and differ only in the largest count and the separators.
// Each cell draws its counts, sums them into the number to write, then lists the counts that are
// present as terms.
void Componi(Contesto& c, const Composizione& tipo) {
    Griglia(
        c, "Scrivi il numero",
        [&] {
            std::array<std::int64_t, kPosti.size()> conti{};
            Decimale numero;
            // An attempt with every place absent has nothing to write: draw it again.
            while (numero == Decimale{}) {
                // The test comes before the decrement, so the body sees 5 down to 0 with an
                // unsigned index. Reversing the direction would give the same random numbers to
                // different places.
                for (std::size_t i = kPosti.size(); i-- > 0;) {
                    // A place is present one time in four, and the second die is thrown only then,
                    // so an attempt takes from 6 to 12 draws.
                    conti[i] = c.Dado(4) == 0 ? c.Dado(tipo.contoMassimo) + 1 : 0;
                }
                numero = Decimale{};
                for (std::size_t i = 0; i < kPosti.size(); ++i) {
                    // Carries need no step of their own, since the sum makes them: 2 hundreds, 15
                    // tens and 3 tenths give 200 + 150 + 0,3 = 350,3.
                    numero += kPosti[i] * conti[i];
                }
            }
            Esercizio esercizio{.operazione = Operazione::Composizione,
                                .risultato = {numero, kNumero, true},
                                .forma = kFormaComposizione};
            for (std::size_t i = 0; i < kPosti.size(); ++i) {
                if (conti[i] == 0) continue;
                // The count is the value of the term and its place travels beside it; index i ties
                // the two arrays together, so they must keep the same order.
                esercizio.termini.push_back(
                    Termine{Decimale::daIntero(conti[i]), kConto, false, kPosti[i]});
            }
            return esercizio;
        },
        tipo.separatori);
}

// Massimo on the faces of the die of 2.
constexpr std::array<std::int64_t, 2> kMassimiConfronto{9, 99};

constexpr Scrittura kConfronto{maschera::Intera, maschera::DecimaleSemplice, 4};
constexpr Forma kFormaConfronto{" ____ ", "     "};

}  // namespace

namespace numeri {

void FaiScheda1(Contesto& c) { Componi(c, kSoloCifre); }

void FaiScheda2(Contesto& c) { Componi(c, kConRiporti); }

void FaiScheda3(Contesto& c) {
    Griglia(c, "INSERISCI  >  <   =", [&] {
        // One die sets the limit for both numbers, which keeps them in a comparable range.
        const std::int64_t massimo = kMassimiConfronto[static_cast<std::size_t>(c.Dado(2))];
        // The two draws stand in separate statements so that the left number takes its random
        // values first.
        const Decimale a = c.NumeroCasuale(massimo);
        const Decimale b = c.NumeroCasuale(massimo);
        // The relation comes from the values themselves, so two equal draws are a valid exercise
        // whose answer is the equals sign.
        return Esercizio{.operazione = Operazione::Confronto,
                         .termini = {{a, kConfronto}, {b, kConfronto}},
                         .relazione = Confronta(a, b),
                         .relazioneDaRiempire = true,
                         .forma = kFormaConfronto};
    });
}

}  // namespace numeri

}  // namespace schede
