// SPDX-License-Identifier: GPL-3.0-or-later

// Decimal fractions (kind 10 of the numbers window): the cells written from scripted draws,
// the draw over many fractions against its stated ranges, and many sheets read back, each
// fraction's value checked exactly against its decimal.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/exercises/numbers/frazioni_decimali.h"
#include "tests/support/banco.h"

namespace schede {
namespace {

using test::Faccia;

// Follows a fraction over 10, 100 or 1000 and its decimal through three stages. Scripted draws
// (direction, denominator, numerator) fix the text of single cells; EstraiFrazione is then called
// directly to check its ranges and that every allowed fraction turns up; at the end whole sheets
// are read back and each pair is checked by exact multiplication. Both directions, from the
// fraction and from the decimal, run through all three.
constexpr int kFrazioni = 10;
constexpr int kDaScrivere = 100'000;
constexpr const char* kMessaggio = "Scrivi come numero decimale o come frazione decimale";

struct CasoFrazione {
    const char* nome;
    int verso;         // 0 from the fraction, 1 from the decimal
    int denominatore;  // face: 0 tenths, 1 hundredths, 2 thousandths
    int k;             // face among the numerators
    const char* scheda;
    const char* correzione;
};

void PrintTo(const CasoFrazione& caso, std::ostream* os) { *os << caso.nome; }

class FrazioneCella : public ::testing::TestWithParam<CasoFrazione> {};

TEST_P(FrazioneCella, WritesTheFractionAndTheDecimal) {
    const CasoFrazione& c = GetParam();
    // The number of faces is the count of numerators below the denominator that do not end in 0: 9
    // of 9, 90 of 99 and 900 of 999.
    const int facce = c.denominatore == 0 ? 9 : c.denominatore == 1 ? 90 : 900;
    const test::Cella cella =
        test::UnaCella(Generatori(kNumeri), kFrazioni,
                       {Faccia(c.verso, 2), Faccia(c.denominatore, 3), Faccia(c.k, facce)});
    EXPECT_EQ(cella.scheda, c.scheda);
    EXPECT_EQ(cella.correzione, c.correzione);
}

// Faces count from 0 over the numerators that remain. Face 40 of the hundredths is the 41st: 1 to
// 39 hold 36 of them, and 41 to 45 add five more, giving 45. Face 899 of the thousandths is the
// last, 999.
INSTANTIATE_TEST_SUITE_P(
    Casi, FrazioneCella,
    ::testing::Values(
        CasoFrazione{"tenths", 0, 0, 2, "3/10 = ____", "3/10 = 0,3"},
        CasoFrazione{"hundredths_skip_the_tens", 0, 1, 40, "45/100 = ____", "45/100 = 0,45"},
        CasoFrazione{"a_thousandth", 0, 2, 6, "7/1000 = ____", "7/1000 = 0,007"},
        CasoFrazione{"the_largest_thousandths", 0, 2, 899, "999/1000 = ____", "999/1000 = 0,999"},
        CasoFrazione{"from_the_decimal", 1, 1, 6, "0,07 = ____ / 100", "0,07 = 7 / 100"},
        CasoFrazione{"from_the_decimal_ninths", 1, 0, 8, "0,9 = ____ / 10", "0,9 = 9 / 10"}),
    [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST(FrazioniDecimali, ManyFractionsWithinTheirRanges) {
    SorgentePseudoCasuale caso(101);
    std::set<std::pair<std::int64_t, std::int64_t>> viste;
    std::set<bool> versi;
    for (int n = 0; n < kDaScrivere; ++n) {
        const numeri::FrazioneDecimale f = numeri::EstraiFrazione(caso);
        ASSERT_TRUE(f.denominatore == 10 || f.denominatore == 100 || f.denominatore == 1000);
        ASSERT_GE(f.numeratore, 1);
        ASSERT_LT(f.numeratore, f.denominatore);
        // A numerator ending in 0 would repeat a fraction with a smaller denominator: 40/100 is
        // 4/10.
        ASSERT_NE(f.numeratore % 10, 0);
        // The pair is kept as drawn, so 5/10 and 5/100 count separately in the totals below.
        viste.insert({f.numeratore, f.denominatore});
        versi.insert(f.dalDecimale);
    }
    // Every allowed fraction reached: 9 tenths, 90 hundredths, 900 thousandths.
    std::size_t decimi = 0, centesimi = 0, millesimi = 0;
    // The conditional yields one of the three counters itself, and the ++ outside the brackets
    // raises it. The last branch takes whatever is not 10 or 100, which the ASSERT in the loop has
    // limited to 1000.
    for (const auto& [n, d] : viste) (d == 10 ? decimi : d == 100 ? centesimi : millesimi)++;
    EXPECT_EQ(decimi, 9u);
    EXPECT_EQ(centesimi, 90u);
    EXPECT_EQ(millesimi, 900u);
    EXPECT_EQ(versi.size(), 2u);
}

TEST(FrazioniDecimali, ManyClockSeededSheets) {
    // The two forms are alternatives, and the groups of the form that did not match come back
    // empty. Trying 10 before 100 does no harm, because the blank required after the denominator
    // forces the longer choice.
    const std::regex scheda(
        R"((?:([0-9]+)/(10|100|1000) = ____|([0-9],[0-9]+) = ____ / (10|100|1000)) {13})");
    const std::regex correzione(
        R"((?:([0-9]+)/(10|100|1000) = ([0-9],[0-9]+)|([0-9],[0-9]+) = ([0-9]+) / (10|100|1000)) {12})");
    test::SuMolteSchede(
        kNumeri, kFrazioni, kMessaggio, 40, scheda, correzione, [](const auto& s, const auto& c) {
            // Group 3 of the correction holds the decimal of the second form, so it is filled just
            // when the exercise starts from the decimal. The worksheet must have the same form.
            const bool dalDecimale = !c[3].empty();
            ASSERT_EQ(dalDecimale, !s[2].empty());
            const std::string numeratore = dalDecimale ? c[4] : c[0];
            const std::string denominatore = dalDecimale ? c[5] : c[1];
            const std::string decimale = dalDecimale ? c[3] : c[2];
            // The worksheet shows two of the three parts: numerator and denominator, or decimal
            // and denominator. Those two must reappear unchanged in the correction.
            EXPECT_EQ(dalDecimale ? s[2] + s[3] : s[0] + s[1],
                      dalDecimale ? decimale + denominatore : numeratore + denominatore);
            const Decimale valore = test::LeggiNumero(decimale);
            EXPECT_TRUE(test::ScrittoBene(decimale, valore));
            // Exactly: numerator x 1000 / denominator thousandths.
            EXPECT_EQ(std::stoll(numeratore) * 1000, valore.millesimi() * std::stoll(denominatore))
                << numeratore << "/" << denominatore << " = " << decimale;
            EXPECT_NE(std::stoll(numeratore) % 10, 0);
        });
}

}  // namespace
}  // namespace schede
