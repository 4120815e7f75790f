// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/powers_of_ten/potenze_di_dieci.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/maschere.h"
#include "engine/core/scheda.h"

namespace schede {
namespace {

// One form of FattoreCasuale: how many digits k has and what one unit of k is worth.
struct Forma {
    int cifre;
    std::int64_t millesimiPerUnita;  // 1000 for k, 100 for k / 10, ... 1 for k / 1000
};

// Indexed by the face of the die of 11. There is no whole three-digit form.
constexpr std::array<Forma, 11> kForme{{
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

// The factor and the text of its operation: multiplier or divisor.
struct Operazione {
    std::int64_t fattore;
    std::string_view letterale;
};

// Indexed by the face of the die of 3.
constexpr std::array<Operazione, 3> kMoltiplicatori{{
    {10, " x 10 = "},
    {100, " x 100 = "},
    {1000, " x 1.000 = "},
}};
constexpr std::array<Operazione, 3> kDivisori{{
    {10, " : 10 = "},
    {100, " : 100 = "},
    {1000, " : 1.000 = "},
}};

constexpr std::string_view kSpazioDaRiempire = " ________";

const Operazione& TiraOperazione(Contesto& c, const std::array<Operazione, 3>& operazioni) {
    return operazioni[static_cast<std::size_t>(c.Dado(3))];
}

// The operand as the worksheet shows it: whole or decimal mask, padded to 4.
std::string TestoOperando(Decimale valore) {
    return Allinea(
        Formatta(valore, maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga), 4);
}

// The answer uses the decimal mask alone, so a whole answer keeps its comma.
std::string TestoRisposta(Decimale valore) {
    return ScriviMaschera(valore, maschera::DecimaleRaggruppataLarga);
}

Cella Esercizio(std::string_view operando, const Operazione& operazione, Decimale risposta) {
    const std::string inizio = std::string(operando) + std::string(operazione.letterale);
    return Cella{inizio + std::string(kSpazioDaRiempire), inizio + TestoRisposta(risposta)};
}

}  // namespace

Decimale FattoreCasuale(SorgenteCasuale& caso) {
    const Forma& forma = kForme[static_cast<std::size_t>(Dado(caso, 11))];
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
        const std::string a = TestoOperando(x);
        const Operazione& m = TiraOperazione(c, kMoltiplicatori);
        return Esercizio(a, m, x * m.fattore);
    });
}
}  // namespace moltiplicazioni

namespace divisioni {
void FaiScheda1(Contesto& c) {
    Griglia(c, ":10    :100    :1.000", [&] {
        const Decimale q = FattoreCasuale(c.caso);
        const Operazione& d = TiraOperazione(c, kDivisori);
        return Esercizio(TestoOperando(q * d.fattore), d, q);
    });
}
}  // namespace divisioni

}  // namespace schede
