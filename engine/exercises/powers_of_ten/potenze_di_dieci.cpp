// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/powers_of_ten/potenze_di_dieci.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/maschere.h"
#include "engine/core/scheda.h"

namespace schede {
namespace {

// One form of FattoreCasuale: how many digits k has and what one unit of k is worth.
struct FormaDelFattore {
    int cifre;
    std::int64_t millesimiPerUnita;  // 1000 for k, 100 for k / 10, ... 1 for k / 1000
};

// Indexed by the face of the die of 11. There is no whole three-digit form.
constexpr std::array<FormaDelFattore, 11> kForme{{
    {1, 1000},  // a
    {1, 100},   // a / 10
    {1, 10},    // a / 100
    {1, 1},     // a / 1000
    {2, 1000},  // 10 t + u
    {2, 100},   // (10 t + u) / 10
    {2, 10},    // (10 t + u) / 100
    {2, 1},     // (10 t + u) / 1000
    {3, 100},   // (100 h + 10 t + u) / 10
    {3, 10},    // (100 h + 10 t + u) / 100
    {3, 1},     // (100 h + 10 t + u) / 1000
}};

// Int(r x 9): 0 to 8.
std::int64_t Cifra(double r) {
    const auto cifra = static_cast<std::int64_t>(std::floor(r * 9.0));
    return std::clamp<std::int64_t>(cifra, 0, 8);  // a draw is below 1; guards a faulty source
}

// Indexed by the face of the die of 3: the multiplier or the divisor.
constexpr std::array<std::int64_t, 3> kFattori{10, 100, 1000};

constexpr Scrittura kOperando{maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga, 4};
constexpr Scrittura kFattore{maschera::InteraRaggruppata, maschera::InteraRaggruppata};
constexpr Scrittura kRisposta = SoloDecimale(maschera::DecimaleRaggruppataLarga);
constexpr Forma kForma{" ________", ""};

std::int64_t TiraFattore(Contesto& c) { return kFattori[static_cast<std::size_t>(c.Dado(3))]; }

// The operand times or divided by the factor; the answer is the blank.
Esercizio ConFattore(Operazione operazione, Decimale operando, std::int64_t fattore,
                     Decimale risposta) {
    return Esercizio{.operazione = operazione,
                     .termini = {{operando, kOperando}, {Decimale::daIntero(fattore), kFattore}},
                     .risultato = {risposta, kRisposta, true},
                     .forma = kForma};
}

}  // namespace

Decimale FattoreCasuale(SorgenteCasuale& caso) {
    const FormaDelFattore& forma = kForme[static_cast<std::size_t>(Dado(caso, 11))];
    std::array<double, 3> r{};
    for (int i = 0; i < forma.cifre; ++i) r[static_cast<std::size_t>(i)] = caso.Estrai();

    std::int64_t k = 0;
    switch (forma.cifre) {
        case 1:
            k = Cifra(r[0]) + 1;
            break;
        case 2:  // tens from r1, units from r2
            k = 10 * (Cifra(r[0]) + 1) + Cifra(r[1]);
            break;
        default:  // tens from r1, hundreds from r2, units from r3
            k = 100 * (Cifra(r[1]) + 1) + 10 * (Cifra(r[0]) + 1) + Cifra(r[2]);
            break;
    }
    return Decimale::daMillesimi(k * forma.millesimiPerUnita);
}

namespace moltiplicazioni {
void FaiScheda1(Contesto& c) {
    Griglia(c, "x 10    x100    x 1.000", [&] {
        const Decimale x = FattoreCasuale(c.caso);
        const std::int64_t m = TiraFattore(c);
        return ConFattore(Operazione::Prodotto, x, m, x * m);
    });
}
}  // namespace moltiplicazioni

namespace divisioni {
void FaiScheda1(Contesto& c) {
    Griglia(c, ":10    :100    :1.000", [&] {
        const Decimale q = FattoreCasuale(c.caso);
        const std::int64_t d = TiraFattore(c);
        return ConFattore(Operazione::Quoziente, q * d, d, q);
    });
}
}  // namespace divisioni

}  // namespace schede
