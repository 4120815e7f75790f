// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/sorgente_casuale.h"

#include "engine/exercises/powers_of_ten/potenze_di_dieci.h"
#include "tests/powers_of_ten/fattore_atteso.h"
#include "tests/support/sorgente_scriptata.h"

namespace schede {
namespace {

using test::Faccia;
using test::SorgenteScriptata;

// Draws FattoreCasuale once from `estrazioni`, which it must use up exactly.
Decimale Estrai(const std::vector<double>& estrazioni) {
    SorgenteScriptata caso(estrazioni);
    const Decimale x = FattoreCasuale(caso);
    EXPECT_EQ(caso.Rimaste(), 0u) << "FattoreCasuale left draws unused";
    return x;
}

struct CasoForma {
    const char* nome;
    std::vector<double> estrazioni;
    std::int64_t millesimi;
};

void PrintTo(const CasoForma& caso, std::ostream* os) { *os << caso.nome; }

class FattoreCasualeForma : public ::testing::TestWithParam<CasoForma> {};

// Digit faces are Int(r x 9); the tens digit comes from r1 in every form of two or three
// digits, so distinct digits show each draw lands in its place.
TEST_P(FattoreCasualeForma, MakesTheNumberOfItsForm) {
    EXPECT_EQ(Estrai(GetParam().estrazioni).millesimi(), GetParam().millesimi);
}

INSTANTIATE_TEST_SUITE_P(
    Forme, FattoreCasualeForma,
    ::testing::Values(
        CasoForma{"f0_whole_digit", {Faccia(0, 11), Faccia(6, 9)}, 7000},
        CasoForma{"f1_tenths", {Faccia(1, 11), Faccia(6, 9)}, 700},
        CasoForma{"f2_hundredths", {Faccia(2, 11), Faccia(6, 9)}, 70},
        CasoForma{"f3_thousandths", {Faccia(3, 11), Faccia(6, 9)}, 7},
        CasoForma{"f4_tens_then_units", {Faccia(4, 11), Faccia(1, 9), Faccia(5, 9)}, 25000},
        CasoForma{"f5", {Faccia(5, 11), Faccia(1, 9), Faccia(5, 9)}, 2500},
        CasoForma{"f6", {Faccia(6, 11), Faccia(1, 9), Faccia(5, 9)}, 250},
        CasoForma{"f7", {Faccia(7, 11), Faccia(1, 9), Faccia(5, 9)}, 25},
        // r1 -> tens 3, r2 -> hundreds 7, r3 -> units 4: k = 734.
        CasoForma{"f8_tens_hundreds_units",
                  {Faccia(8, 11), Faccia(2, 9), Faccia(6, 9), Faccia(4, 9)},
                  73400},
        CasoForma{"f9", {Faccia(9, 11), Faccia(2, 9), Faccia(6, 9), Faccia(4, 9)}, 7340},
        CasoForma{"f10", {Faccia(10, 11), Faccia(2, 9), Faccia(6, 9), Faccia(4, 9)}, 734},
        CasoForma{"f5_units0_is_whole", {Faccia(5, 11), Faccia(5, 9), Faccia(0, 9)}, 6000},
        CasoForma{
            "f8_units0_is_whole", {Faccia(8, 11), Faccia(6, 9), Faccia(3, 9), Faccia(0, 9)}, 47000},
        // The extreme draws: 0 gives the lowest face, the largest double below 1 the highest.
        CasoForma{"draw_0_lowest_digit", {0.0, 0.0}, 1000},
        CasoForma{"draw_below_1_highest_digit", {Faccia(0, 11), std::nextafter(1.0, 0.0)}, 9000},
        CasoForma{"f8_extreme_draws",
                  {Faccia(8, 11), 0.0, std::nextafter(1.0, 0.0), std::nextafter(1.0, 0.0)},
                  91800},
        CasoForma{"smallest_0_001", {Faccia(3, 11), Faccia(0, 9)}, 1},
        CasoForma{
            "largest_99_8", {Faccia(8, 11), Faccia(8, 9), Faccia(8, 9), Faccia(8, 9)}, 99800}),
    [](const auto& parametro) { return std::string(parametro.param.nome); });

// Every form with every digit face: digit count, draws, the scale, and the never-9 rule.
TEST(FattoreCasuale, AllFormsAndDigitsExhaustively) {
    struct Riga {
        int cifre;
        std::int64_t scala;  // k / scala
    };
    const Riga tabella[11] = {{1, 1},   {1, 10},   {1, 100}, {1, 1000}, {2, 1},   {2, 10},
                              {2, 100}, {2, 1000}, {3, 10},  {3, 100},  {3, 1000}};
    std::set<std::int64_t> valori;
    int casi = 0;
    for (int forma = 0; forma < 11; ++forma) {
        const Riga riga = tabella[forma];
        const int combinazioni = riga.cifre == 1 ? 9 : riga.cifre == 2 ? 81 : 729;
        for (int n = 0; n < combinazioni; ++n) {
            std::vector<double> estrazioni{Faccia(forma, 11)};
            int facce[3] = {n % 9, n / 9 % 9, n / 81};
            for (int i = 0; i < riga.cifre; ++i) estrazioni.push_back(Faccia(facce[i], 9));
            SCOPED_TRACE("form " + std::to_string(forma) + " faces " + std::to_string(facce[0]) +
                         "," + std::to_string(facce[1]) + "," + std::to_string(facce[2]));
            const Decimale x = Estrai(estrazioni);
            ++casi;
            // k back from the value: x = k / scala, so k = x * scala (in thousandths / 1000).
            const std::int64_t per = x.millesimi() * riga.scala;
            ASSERT_EQ(per % 1000, 0);
            const std::int64_t k = per / 1000;
            if (riga.cifre == 1) {
                EXPECT_EQ(k, facce[0] + 1);
            } else if (riga.cifre == 2) {
                EXPECT_EQ(k, 10 * (facce[0] + 1) + facce[1]);
                EXPECT_NE(k % 10, 9);
            } else {
                EXPECT_EQ(k, 100 * (facce[1] + 1) + 10 * (facce[0] + 1) + facce[2]);
                EXPECT_NE(k % 10, 9);
                EXPECT_NE(k / 10 % 10, 0) << "a three-digit k never has 0 tens";
            }
            valori.insert(x.millesimi());
        }
    }
    EXPECT_EQ(casi, 4 * 9 + 4 * 81 + 3 * 729);
    EXPECT_EQ(*valori.begin(), 1);       // 0,001
    EXPECT_EQ(*valori.rbegin(), 99800);  // 99,8
    for (std::int64_t mai : {99900, 9990, 999, 99, 10900, 10500, 1050}) {
        EXPECT_EQ(valori.count(mai), 0u) << mai << " thousandths must never occur";
    }
    for (std::int64_t si : {99000, 9900, 990, 1900}) {
        EXPECT_EQ(valori.count(si), 1u) << si << " thousandths must occur";
    }
    // And every number the forms allow does come up.
    std::set<std::int64_t> ammessi;
    for (std::int64_t m = 1; m <= 100000; ++m) {
        if (test::FattorePossibile(Decimale::daMillesimi(m))) ammessi.insert(m);
    }
    EXPECT_EQ(valori, ammessi);
}

// Many ordinary draws: two to four draws each, and every value one of the forms allows.
TEST(FattoreCasuale, ManyDrawsGiveOnlyAllowedNumbers) {
    const std::uint64_t seme = SemeDallOrologio();
    SCOPED_TRACE("seed " + std::to_string(seme));
    test::SorgenteContata caso(seme);
    std::set<std::size_t> estrazioniViste;
    std::set<std::int64_t> valori;
    for (int i = 0; i < 200000; ++i) {
        const std::size_t prima = caso.Estratte();
        const Decimale x = FattoreCasuale(caso);
        const std::size_t usate = caso.Estratte() - prima;
        ASSERT_GE(usate, 2u);
        ASSERT_LE(usate, 4u);
        estrazioniViste.insert(usate);
        ASSERT_TRUE(test::FattorePossibile(x)) << x.millesimi() << " thousandths";
        valori.insert(x.millesimi());
    }
    EXPECT_EQ(estrazioniViste, (std::set<std::size_t>{2, 3, 4}));
    // No form makes these: 0,999, 9,99 and 99,9 need k = 999, 0,099 needs k = 99, 10,9 and
    // 10,5 and 1,05 a three-digit k with 0 tens.
    for (std::int64_t mai : {999, 9990, 99900, 99, 10900, 10500, 1050}) {
        EXPECT_EQ(valori.count(mai), 0u) << mai;
    }
}

}  // namespace
}  // namespace schede
