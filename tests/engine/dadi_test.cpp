// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/dadi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "tests/support/sorgente_scriptata.h"

namespace schede {
namespace {

using test::SorgenteScriptata;

TEST(Dado, IsTheWholePartOfFacesTimesOneDraw) {
    SorgenteScriptata caso{0.0, 0.3333, 0.34, 0.9999, std::nextafter(1.0, 0.0)};
    EXPECT_EQ(Dado(caso, 3), 0);
    EXPECT_EQ(Dado(caso, 3), 0);
    EXPECT_EQ(Dado(caso, 3), 1);
    EXPECT_EQ(Dado(caso, 3), 2);
    EXPECT_EQ(Dado(caso, 3), 2);  // a draw just below 1 never gives the face n
    EXPECT_EQ(caso.Estratte(), 5u);
}

TEST(Dado, NeverReachesItsFaceCountForTheLargestDraw) {
    const double quasiUno = std::nextafter(1.0, 0.0);
    for (std::int64_t facce : {2, 3, 4, 5, 9, 11, 99, 999, 9999, 998000}) {
        SorgenteScriptata caso{quasiUno};
        EXPECT_EQ(Dado(caso, facce), facce - 1) << facce;
    }
}

TEST(Dado, FacesAreEquallyLikelyWithTheProgramsSource) {
    SorgentePseudoCasuale caso(12345);
    std::map<std::int64_t, int> conte;
    const int lanci = 30000;
    for (int i = 0; i < lanci; ++i) ++conte[Dado(caso, 3)];
    ASSERT_EQ(conte.size(), 3u);
    for (const auto& [faccia, volte] : conte) {
        EXPECT_NEAR(volte, lanci / 3.0, 500) << "faccia " << faccia;
    }
}

TEST(SorgentePseudoCasuale, DrawsStayInTheHalfOpenUnitInterval) {
    SorgentePseudoCasuale caso(7);
    for (int i = 0; i < 100000; ++i) {
        const double u = caso.Estrai();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(SorgentePseudoCasuale, TheSameSeedGivesTheSameDrawsAndTheClockSeedsDiffer) {
    SorgentePseudoCasuale a(99), b(99), c(100);
    const double primo = a.Estrai();
    EXPECT_EQ(primo, b.Estrai());
    EXPECT_NE(primo, c.Estrai());
}

TEST(SemeDallOrologio, TwoMomentsGiveTwoSeeds) {
    const std::uint64_t primo = SemeDallOrologio();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_NE(primo, SemeDallOrologio());
}

struct CasoNumero {
    const char* nome;
    std::int64_t massimo;
    double valore;
    double divisore;
    std::int64_t attesoMillesimi;
};
void PrintTo(const CasoNumero& caso, std::ostream* os) { *os << caso.nome; }

class NumeroCasualeTest : public testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroCasualeTest, DrawsValueFirstThenDivisor) {
    const CasoNumero& caso = GetParam();
    SorgenteScriptata sorgente{caso.valore, caso.divisore};
    StatoCondiviso stato;
    stato.Massimo = caso.massimo;
    const Decimale numero = NumeroCasuale(sorgente, stato);
    EXPECT_EQ(numero.millesimi(), caso.attesoMillesimi);
    EXPECT_EQ(stato.Numero, numero);
    EXPECT_EQ(sorgente.Estratte(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, NumeroCasualeTest,
    testing::Values(CasoNumero{"MassimoZeroTenths", 0, 0.7, 0.1, 100},
                    CasoNumero{"MassimoZeroHundredths", 0, 0.7, 0.5, 10},
                    CasoNumero{"MassimoZeroThousandths", 0, 0.7, 0.9, 1},
                    CasoNumero{"MassimoOneIsAlwaysOne", 1, 0.999, 0.1, 100},
                    CasoNumero{"SmallestUnder999", 999, 0.0, 0.9, 1},
                    CasoNumero{"LargestUnder999", 999, std::nextafter(1.0, 0.0), 0.0, 99900},
                    CasoNumero{"LargestUnder9999", 9999, std::nextafter(1.0, 0.0), 0.0, 999900},
                    CasoNumero{"FiftyTenthsIsWhole", 999, 49.5 / 999, 0.0, 5000},
                    CasoNumero{"HalfDividedByThousand", 999, 0.5, 0.9, 500}),
    [](const testing::TestParamInfo<CasoNumero>& parametro) { return parametro.param.nome; });

TEST(NumeroCasuale, ScriptHelperHitsTheWantedNumber) {
    for (std::int64_t massimo : {9, 99, 999, 9999}) {
        for (std::int64_t k : {std::int64_t{1}, massimo / 2, massimo}) {
            for (std::int64_t scala : {10, 100, 1000}) {
                SorgenteScriptata sorgente(test::Casuale(k, scala, massimo));
                StatoCondiviso stato;
                stato.Massimo = massimo;
                EXPECT_EQ(NumeroCasuale(sorgente, stato).millesimi(), k * 1000 / scala);
            }
        }
    }
}

TEST(NumeroCasuale, NeverZeroAndNeverAboveATenthOfMassimo) {
    SorgentePseudoCasuale caso(2024);
    StatoCondiviso stato;
    for (std::int64_t massimo : {1, 9, 99, 999, 9999}) {
        stato.Massimo = massimo;
        for (int i = 0; i < 5000; ++i) {
            const Decimale n = NumeroCasuale(caso, stato);
            ASSERT_GT(n.millesimi(), 0);
            ASSERT_LE(n.millesimi(), massimo * 100);
        }
    }
}

TEST(SorgenteScriptata, FailsLoudlyWhenItRunsOut) {
    SorgenteScriptata caso{0.5};
    caso.Estrai();
    EXPECT_THROW(caso.Estrai(), std::out_of_range);
}

TEST(SorgenteScriptata, RefusesADrawOfOne) {
    SorgenteScriptata caso{1.0};
    EXPECT_THROW(caso.Estrai(), std::domain_error);
}

}  // namespace
}  // namespace schede
