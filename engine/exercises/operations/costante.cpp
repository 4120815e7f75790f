// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>

#include "engine/exercises/operations/operazioni.h"

namespace schede::operazioni {

namespace {

// In the order of kind 4's die: face 0 the unit, 1 the tenth, 2 the hundredth.
constexpr std::array<Decimale, 3> kCostanti{
    Decimale::daIntero(1),
    Decimale::daMillesimi(100),
    Decimale::daMillesimi(10),
};

// The drawn number and the result: padded to 4; the constant is written bare.
constexpr Scrittura kNumero{maschera::Intera, maschera::DecimaleSemplice, 4};
constexpr Scrittura kCostante{maschera::Intera, maschera::DecimaleSemplice};
constexpr Forma kForma{"___ ", "  "};

}  // namespace

void SchedaCostante(Contesto& c, const SchedeCostanti& schede, Costante costante) {
    const bool piu = schede.operazione == Operazione::Somma;
    Griglia(c, schede.messaggi[static_cast<std::size_t>(costante)], [&] {
        const Decimale a = EstraiDecimale(c) + Decimale::daIntero(piu ? 0 : 1);
        // Kind 4 throws its die only now, after the operand.
        const Decimale k = kCostanti[static_cast<std::size_t>(
            costante == Costante::Mista ? c.Dado(3) : static_cast<std::int64_t>(costante))];
        return Esercizio{.operazione = schede.operazione,
                         .termini = {{a, kNumero}, {k, kCostante}},
                         .risultato = {piu ? a + k : a - k, kNumero, true},
                         .forma = kForma};
    });
}

}  // namespace schede::operazioni
