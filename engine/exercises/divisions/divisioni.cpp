// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/divisions/divisioni.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/cifre.h"
#include "engine/core/dadi.h"
#include "engine/core/scheda.h"
#include "engine/exercises/multiplications/esercizio_in_riga.h"
#include "engine/exercises/multiplications/numero_della_forma.h"

namespace schede::divisioni {
namespace {

// Draws divisions that end and lays them out in rows. For each cell FaiScheda has EstraiDivisione
// draw a Divisione, then passes its three numbers to InRiga. Kinds 2, 4 and 5 start from the
// quotient and multiply back to the dividend; kind 3 picks a whole dividend from a table and
// divides. The draws share one random source, so their order is part of the result.
constexpr std::string_view kMessaggio = "ESEGUI LE DIVISIONI";

constexpr std::array<FormaNumero, 3> kQuozientiDecimali{{{2, 1}, {3, 1}, {3, 2}}};
// At most one decimal here and one in the divisor, so the dividend of kind 5 has at most two.
constexpr std::array<FormaNumero, 4> kQuozientiDiUnDecimale{{{1, 0}, {2, 0}, {2, 1}, {3, 1}}};
constexpr FormaNumero kDivisoreDecimale{2, 1};
// 3, 7 and 9 cannot join: a dividend they do not divide never ends, so their table would be empty
// and leave nothing to draw.
constexpr std::array<std::int64_t, 5> kDivisoriDelQuozienteDecimale{2, 4, 5, 6, 8};
constexpr std::int64_t kDividendoInteroMassimo = 999;

// The exact product of two numbers with at most three decimals in all.
Decimale Prodotto(Decimale a, Decimale b) {
    // Whole-number arithmetic keeps it exact: 7,2 x 0,3 is 72 x 3 = 216 with 1 + 1 decimals, so
    // 2,16.
    const NumeroInCifre x = InCifre(a);
    const NumeroInCifre y = InCifre(b);
    return Valore({x.cifre * y.cifre, x.decimali + y.decimali});
}

Decimale FormaTraQueste(SorgenteCasuale& caso, std::span<const FormaNumero> forme) {
    const auto quante = static_cast<std::int64_t>(forme.size());
    return NumeroDellaForma(caso, forme[static_cast<std::size_t>(Dado(caso, quante))]);
}

// A quotient with decimals, then a whole divisor from `basso` to `alto` drawn among those
// whose product with it is not whole. 3, 7, 11, 13... share no factor with 10, so there is
// always one.
Divisione DividendoDecimale(SorgenteCasuale& caso, std::int64_t basso, std::int64_t alto) {
    const Decimale quoziente = FormaTraQueste(caso, kQuozientiDecimali);
    std::vector<std::int64_t> divisori;
    for (std::int64_t d = basso; d <= alto; ++d) {
        // With the quotient 2,5 and divisors 2 to 9, the even ones give 5, 10, 15 and 20 and are
        // dropped; 3, 5, 7 and 9 stay. The quotient must not be whole, or the list would be empty.
        if (!(quoziente * d).eIntero()) divisori.push_back(d);
    }
    const auto d =
        divisori[static_cast<std::size_t>(Dado(caso, static_cast<std::int64_t>(divisori.size())))];
    return {quoziente * d, Decimale::daIntero(d), quoziente};
}

// For each divisor of kind 3, the whole dividends above it that it does not divide but whose
// quotient ends within three decimals (1000 x dividend is a multiple of the divisor).
const std::vector<std::int64_t>& DividendiInteri(std::size_t indiceDivisore) {
    // Built once, on the first call, and only read afterwards, so the returned reference stays
    // valid.
    static const auto kTabelle = [] {
        std::array<std::vector<std::int64_t>, kDivisoriDelQuozienteDecimale.size()> tabelle;
        for (std::size_t i = 0; i < tabelle.size(); ++i) {
            const std::int64_t d = kDivisoriDelQuozienteDecimale[i];
            for (std::int64_t n = d + 1; n <= kDividendoInteroMassimo; ++n) {
                // For 6, the dividend 7 is dropped (7000 leaves 4) and 9 is kept (9000 leaves 0,
                // quotient 1,5).
                if (n % d != 0 && 1000 * n % d == 0) tabelle[i].push_back(n);
            }
        }
        return tabelle;
    }();
    return kTabelle[indiceDivisore];
}

Divisione InteroConQuozienteDecimale(SorgenteCasuale& caso) {
    const auto i = static_cast<std::size_t>(
        Dado(caso, static_cast<std::int64_t>(kDivisoriDelQuozienteDecimale.size())));
    const std::int64_t d = kDivisoriDelQuozienteDecimale[i];
    const std::vector<std::int64_t>& dividendi = DividendiInteri(i);
    const std::int64_t n = dividendi[static_cast<std::size_t>(
        Dado(caso, static_cast<std::int64_t>(dividendi.size())))];
    // The table guarantees that this division leaves no remainder: 9 : 8 gives 9000 / 8 = 1125
    // thousandths, that is 1,125.
    return {Decimale::daIntero(n), Decimale::daIntero(d), Decimale::daMillesimi(1000 * n / d)};
}

Divisione ConDivisoreDecimale(SorgenteCasuale& caso) {
    const Decimale divisore = NumeroDellaForma(caso, kDivisoreDecimale);
    const Decimale quoziente = FormaTraQueste(caso, kQuozientiDiUnDecimale);
    return {Prodotto(quoziente, divisore), divisore, quoziente};
}

void FaiScheda(Contesto& c, int tipo) {
    Griglia(c, kMessaggio, [&] {
        const Divisione d = EstraiDivisione(tipo, c.caso);
        return InRiga(Operazione::Quoziente, d.dividendo, d.divisore, d.quoziente);
    });
}

}  // namespace

Divisione EstraiDivisione(int tipo, SorgenteCasuale& caso) {
    switch (tipo) {
        case 2:
            return DividendoDecimale(caso, 2, 9);
        case 3:
            return InteroConQuozienteDecimale(caso);
        case 4:
            return DividendoDecimale(caso, 11, 25);
        case 5:
            return ConDivisoreDecimale(caso);
        default:
            break;
    }
    // Reached by any other number, kind 1 included, since that kind has no draw here.
    throw std::out_of_range("the divisions' kinds with a draw of their own are 2 to 5");
}

void FaiScheda2(Contesto& c) { FaiScheda(c, 2); }
void FaiScheda3(Contesto& c) { FaiScheda(c, 3); }
void FaiScheda4(Contesto& c) { FaiScheda(c, 4); }
void FaiScheda5(Contesto& c) { FaiScheda(c, 5); }

}  // namespace schede::divisioni
