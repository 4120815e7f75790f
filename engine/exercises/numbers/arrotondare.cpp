// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/numbers/arrotondare.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/dadi.h"
#include "engine/core/scheda.h"

namespace schede::numeri {
namespace {

// Draws a decimal together with a place coarser than its last digit, rounds it in whole
// thousandths and lays out rows whose blank is the rounded number. The table of places serves both
// ends: the draw picks a place from it, and the sheet looks that place up again to write the
// result with matching decimals.
constexpr std::string_view kMessaggio =
    "Arrotonda: se la cifra che segue è 5 o più, arrotonda per eccesso";
constexpr Forma kFormaArrotondamento{"______", ""};
constexpr Scrittura kNumero = SoloDecimale(maschera::DecimaleSemplice);

// Each place with the way its rounded number is written: as many decimals as the place.
struct Posto {
    Decimale posto;
    Scrittura scrittura;
};
// Ordered from coarsest to finest because the draw indexes only the first 2 or 3 entries; with the
// hundredth moved forward, a number with 2 decimals could be rounded to its own last place.
constexpr std::array<Posto, 3> kPosti{{
    {Decimale::daIntero(1), {maschera::Intera, maschera::Intera}},
    {Decimale::daMillesimi(100), {"##0.0", "##0.0"}},
    {Decimale::daMillesimi(10), {"##0.00", "##0.00"}},
}};

const Scrittura& ScritturaDi(Decimale posto) {
    for (const Posto& p : kPosti)
        if (p.posto == posto) return p.scrittura;
    return kPosti.front().scrittura;  // not reached: the draw takes one of the places
}

}  // namespace

Arrotondamento EstraiArrotondamento(SorgenteCasuale& caso) {
    const int decimali = 2 + static_cast<int>(Dado(caso, 2));
    const Decimale posto = kPosti[static_cast<std::size_t>(Dado(caso, decimali))].posto;
    const std::int64_t intera = Dado(caso, 100);
    const std::int64_t prima = Dado(caso, decimali == 2 ? 10 : 100);
    const std::int64_t ultima = 1 + Dado(caso, 9);
    // In thousandths: the last decimal is worth 10 with 2 places, 1 with 3.
    const std::int64_t passo = decimali == 2 ? 10 : 1;
    // With 2 decimals, 3, 4 and 5 drawn give 3000 + 45 * 10 = 3450 thousandths, that is 3,45.
    return {Decimale::daMillesimi(intera * 1000 + (prima * 10 + ultima) * passo), posto};
}

Decimale Arrotonda(Decimale numero, Decimale posto) {
    const std::int64_t p = posto.millesimi();
    // Adding half a place before the truncating division rounds half up for numbers from 0
    // upwards: 3450 to the tenth is (3450 + 50) / 100 * 100 = 3500.
    return Decimale::daMillesimi((numero.millesimi() + p / 2) / p * p);
}

void FaiScheda6(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        const Arrotondamento a = EstraiArrotondamento(c.caso);
        return Esercizio{.operazione = Operazione::Arrotondamento,
                         .termini = {Termine{a.numero, kNumero, false, a.posto}},
                         .risultato = {Arrotonda(a.numero, a.posto), ScritturaDi(a.posto), true},
                         .forma = kFormaArrotondamento};
    });
}

}  // namespace schede::numeri
