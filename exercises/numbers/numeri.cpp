// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/numbers/numeri.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/maschere.h"
#include "engine/core/scheda.h"

namespace schede {
namespace {

// A place value in the order the decomposition is written; counts are drawn from the last
// (thousandths) to the first (hundreds).
struct Posto {
    // Worth of one unit of the place in thousandths, so that all sums stay in whole numbers.
    std::int64_t millesimi;
    std::string_view etichetta;
};

constexpr std::array<Posto, 6> kPosti{{
    {100'000, " h "},
    {10'000, " da "},
    {1'000, " u "},
    {100, " d "},
    {10, " c "},
    {1, " m "},
}};

// What tells the two composing kinds apart.
struct Composizione {
    // Highest count a place can have; a place that is present has at least 1.
    std::int64_t contoMassimo;
    Separatori separatori;
};

// With counts up to 9 each count is itself a digit of the number, and nothing carries.
constexpr Composizione kSoloCifre{9, Separatori{15, 14}};
// With counts up to 99 the places overlap: 12 d is worth 1 u and 2 d.
constexpr Composizione kConRiporti{99, Separatori{13, 12}};

void Componi(Contesto& c, const Composizione& tipo) {
    Griglia(
        c, "Scrivi il numero",
        [&] {
            std::array<std::int64_t, kPosti.size()> conti{};
            Decimale numero;
            // An attempt with every place absent has nothing to write: draw it again.
            while (numero == Decimale{}) {
                // Tests i and then lowers it, so the body sees 5 down to 0 without the unsigned
                // index passing below zero. The direction fixes which draw goes to which place.
                for (std::size_t i = kPosti.size(); i-- > 0;) {
                    // A place is present one time in four and only then takes a second draw. All
                    // six are absent in about 18% of attempts (0,75 to the sixth).
                    conti[i] = c.Dado(4) == 0 ? c.Dado(tipo.contoMassimo) + 1 : 0;
                }
                numero = Decimale{};
                for (std::size_t i = 0; i < kPosti.size(); ++i) {
                    // Example: 3 da and 12 d give 3 x 10.000 + 12 x 100 = 31.200 thousandths, that
                    // is 31,2.
                    numero += Decimale::daMillesimi(conti[i] * kPosti[i].millesimi);
                }
            }
            std::string scomposizione;
            for (std::size_t i = 0; i < kPosti.size(); ++i) {
                // Absent places are left out of the text, not written as 0.
                if (conti[i] == 0) continue;
                scomposizione.append(kPosti[i].etichetta);
                scomposizione.append(std::to_string(conti[i]));
                scomposizione.append("   ");
            }
            // Grouping matters here: six counts of 99 add up to 10.999,989.
            const std::string testo =
                Formatta(numero, maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga);
            return Cella{scomposizione + " = ________", scomposizione + " = " + testo};
        },
        tipo.separatori);
}

// Massimo on the faces of the die of 2.
constexpr std::array<std::int64_t, 2> kMassimiConfronto{9, 99};

std::string TestoConfronto(Decimale valore) {
    return Allinea(Formatta(valore, maschera::Intera, maschera::DecimaleSemplice), 4);
}

// Compares the values, not their written texts.
std::string_view Segno(Decimale a, Decimale b) {
    if (a > b) return " > ";
    if (a < b) return " < ";
    return " = ";
}

}  // namespace

namespace numeri {

void FaiScheda1(Contesto& c) { Componi(c, kSoloCifre); }

void FaiScheda2(Contesto& c) { Componi(c, kConRiporti); }

void FaiScheda3(Contesto& c) {
    Griglia(c, "INSERISCI  >  <   =", [&] {
        // One bound serves both numbers of the exercise, so they come from the same range.
        const std::int64_t massimo = kMassimiConfronto[static_cast<std::size_t>(c.Dado(2))];
        const Decimale a = c.NumeroCasuale(massimo);
        const std::string testoA = TestoConfronto(a);
        const Decimale b = c.NumeroCasuale(massimo);
        const std::string testoB = TestoConfronto(b);
        return Cella{testoA + " ____ " + testoB,
                     testoA + std::string(Segno(a, b)) + testoB + "     "};
    });
}

}  // namespace numeri

}  // namespace schede
