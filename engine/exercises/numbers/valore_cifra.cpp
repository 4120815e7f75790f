// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/numbers/valore_cifra.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/dadi.h"
#include "engine/core/scheda.h"
#include "engine/exercises/numbers/scomporre.h"

namespace schede::numeri {
namespace {

// Draws numbers until one has a nonzero digit that occurs just once, picks the place of such a
// digit, and asks for its value. The draw returns only the number and the place; the sheet works
// the digit out again from these two, so they must belong together.
constexpr Scrittura kNumero = SoloDecimale(maschera::DecimaleRaggruppata);
constexpr Forma kFormaCifra{"____", ""};

}  // namespace

CifraDelNumero EstraiCifra(SorgenteCasuale& caso) {
    for (;;) {
        const Decimale numero = EstraiDaScomporre(caso);
        // Zeros that fill up the thousandths are counted too, which is harmless because a 0 is
        // never chosen.
        std::array<int, 10> volte{};
        for (std::int64_t m = numero.millesimi(); m > 0; m /= 10)
            ++volte[static_cast<std::size_t>(m % 10)];
        std::vector<std::int64_t> posti;
        for (std::int64_t posto = 1'000'000; posto > 0; posto /= 10) {
            const auto cifra = static_cast<std::size_t>(numero.millesimi() / posto % 10);
            if (cifra != 0 && volte[cifra] == 1) posti.push_back(posto);
        }
        // In 5,5 the only nonzero digit occurs twice, so no place qualifies and a die without
        // faces would be thrown.
        if (posti.empty()) continue;
        const auto scelto =
            static_cast<std::size_t>(Dado(caso, static_cast<std::int64_t>(posti.size())));
        return {numero, Decimale::daMillesimi(posti[scelto])};
    }
}

void FaiScheda9(Contesto& c) {
    Griglia(c, "Scrivi il valore della cifra", [&] {
        const CifraDelNumero d = EstraiCifra(c.caso);
        // For 34,56 and the tenth, 34560 / 100 = 345, whose last digit is 5; the result below is
        // then 0,1 * 5 = 0,5.
        const std::int64_t cifra = d.numero.millesimi() / d.posto.millesimi() % 10;
        return Esercizio{.operazione = Operazione::ValoreCifra,
                         .termini = {Termine{d.numero, kNumero},
                                     Termine{Decimale::daIntero(cifra), kNumero, true, d.posto}},
                         .risultato = {d.posto * cifra, kNumero, true},
                         .forma = kFormaCifra};
    });
}

}  // namespace schede::numeri
