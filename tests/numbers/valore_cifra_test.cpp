// SPDX-License-Identifier: GPL-3.0-or-later

// The value of a digit (kind 9 of the numbers window): the cells written from scripted draws,
// the draw over many numbers against its stated ranges, and many sheets read back, each
// digit's value and order checked against the number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/exercises/numbers/valore_cifra.h"
#include "tests/numbers/da_scomporre.h"
#include "tests/support/banco.h"

namespace schede {
namespace {

using test::Faccia;

// The scripted cells and the clock-seeded sheets both use this kind, so they exercise the same
// exercise.
constexpr int kValore = 9;
// The sets of places and digits must be complete after this many draws; a much smaller count could
// leave a rare one unseen.
constexpr int kDaLeggere = 100'000;

// One cell with its blank and its corrected text. More than one entry in numeri means that the
// earlier numbers are rejected and drawn again.
struct CasoCifra {
    const char* nome;
    std::vector<std::pair<std::string, int>> numeri;  // digits and decimals, each drawn in turn
    // Counts from the highest place and skips the digits that cannot be asked: in 52,51 only 2 and
    // 1 remain, so face 1 of 2 picks the 1.
    int faccia;                                       // among the places that can be asked
    int posti;                                        // how many those are
    const char* scheda;
    const char* correzione;
};

// Lets GoogleTest print the case name on failure; it must stay in the same namespace as CasoCifra
// to be found.
void PrintTo(const CasoCifra& caso, std::ostream* os) { *os << caso.nome; }

class ValoreCifraCella : public ::testing::TestWithParam<CasoCifra> {};

TEST_P(ValoreCifraCella, WritesTheDigitItsValueAndItsOrder) {
    const CasoCifra& c = GetParam();
    test::Estrazioni estrazioni;
    for (const auto& [cifre, decimali] : c.numeri)
        estrazioni = test::Unisci({estrazioni, test::DaScomporre(cifre, decimali)});
    // The place is drawn once, after the last number. A rejected number uses no place draw, so
    // "11" then "48" is scripted as two numbers followed by a single face.
    estrazioni.push_back(Faccia(c.faccia, c.posti));
    const test::Cella cella = test::UnaCella(Generatori(kNumeri), kValore, estrazioni);
    EXPECT_EQ(cella.scheda, c.scheda);
    EXPECT_EQ(cella.correzione, c.correzione);
}

// In the grouped case 2.050,001 has seven digits but posti is 3, because its zeros cannot be asked
// and 2, 5 and 1 each appear once.
INSTANTIATE_TEST_SUITE_P(Casi, ValoreCifraCella,
                         ::testing::Values(CasoCifra{"a_hundredth",
                                                     {{"3456", 2}},
                                                     3,
                                                     4,
                                                     "34,56: la cifra 6 vale ____ = 6 ____",
                                                     "34,56: la cifra 6 vale 0,06 = 6 c"},
                                           CasoCifra{"a_ten",
                                                     {{"3456", 2}},
                                                     0,
                                                     4,
                                                     "34,56: la cifra 3 vale ____ = 3 ____",
                                                     "34,56: la cifra 3 vale 30 = 3 da"},
                                           CasoCifra{"a_thousand_grouped",
                                                     {{"2050001", 3}},
                                                     0,
                                                     3,
                                                     "2.050,001: la cifra 2 vale ____ = 2 ____",
                                                     "2.050,001: la cifra 2 vale 2.000 = 2 k"},
                                           // 5 twice: only 2 and 1 can be asked.
                                           CasoCifra{"a_repeated_digit_is_not_asked",
                                                     {{"5251", 2}},
                                                     1,
                                                     2,
                                                     "52,51: la cifra 1 vale ____ = 1 ____",
                                                     "52,51: la cifra 1 vale 0,01 = 1 c"},
                                           CasoCifra{"a_thousandth",
                                                     {{"0007", 3}},
                                                     0,
                                                     1,
                                                     "0,007: la cifra 7 vale ____ = 7 ____",
                                                     "0,007: la cifra 7 vale 0,007 = 7 m"},
                                           // 1,1 has no digit that appears once: drawn again.
                                           CasoCifra{"no_single_digit_draws_again",
                                                     {{"11", 1}, {"48", 1}},
                                                     1,
                                                     2,
                                                     "4,8: la cifra 8 vale ____ = 8 ____",
                                                     "4,8: la cifra 8 vale 0,8 = 8 d"}),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST(ValoreCifra, ManyNumbersWithinTheirRanges) {
    // A fixed seed makes this run repeatable, so the complete sets expected at the end do not
    // depend on luck.
    SorgentePseudoCasuale caso(91);
    std::set<std::int64_t> posti;
    std::set<std::int64_t> cifre;
    for (int n = 0; n < kDaLeggere; ++n) {
        const numeri::CifraDelNumero d = numeri::EstraiCifra(caso);
        ASSERT_GE(d.numero, Decimale::daMillesimi(1));
        ASSERT_LE(d.numero, Decimale::daMillesimi(9'999'999));
        const std::string testo = std::to_string(d.numero.millesimi());
        // The place is itself a Decimale worth one unit of its order, so units give 1000 here and
        // hundredths 10.
        const std::int64_t p = d.posto.millesimi();
        // Besides naming the seven valid orders, this keeps p from being 0 before the division
        // that follows.
        ASSERT_TRUE(p == 1 || p == 10 || p == 100 || p == 1000 || p == 10000 || p == 100000 ||
                    p == 1000000)
            << p;
        // Division brings the asked digit to the end and the remainder isolates it: for 34,56 and
        // p = 10, 34560 / 10 = 3456, whose last digit is 6.
        const int cifra = static_cast<int>(d.numero.millesimi() / p % 10);
        ASSERT_NE(cifra, 0);
        // The text holds thousandths, so 34,56 appears as 34560 with a zero the pupil does not
        // see. That cannot disturb the count, because the check above has already excluded 0 as
        // the asked digit.
        ASSERT_EQ(std::count(testo.begin(), testo.end(), static_cast<char>('0' + cifra)), 1)
            << testo << " asks a digit it has twice";
        posti.insert(p);
        cifre.insert(cifra);
    }
    // Every order from thousandths to thousands must be asked at least once, and below every digit
    // except 0.
    EXPECT_EQ(posti, (std::set<std::int64_t>{1, 10, 100, 1000, 10000, 100000, 1000000}));
    EXPECT_EQ(cifre, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ValoreCifra, ManyClockSeededSheets) {
    // Three groups on the sheet: the number, the digit asked, and the same digit before the blank
    // for the order. The blanks are matched literally, so a value left visible would not match.
    const std::regex scheda(R"(([0-9.,]+): la cifra ([1-9]) vale ____ = ([1-9]) ____ {13})");
    // Five groups: number, digit, value, digit again and order name. The callback reads them as
    // c[0] to c[4].
    const std::regex correzione(
        R"(([0-9.,]+): la cifra ([1-9]) vale ([0-9.,]+) = ([1-9]) (k|h|da|u|d|c|m) {12})");
    // Each order's value in thousandths, so that the checks below stay in whole numbers. The
    // callback uses the map by reference, within this test.
    const std::map<std::string, std::int64_t> valori{
        {"k", 1000000}, {"h", 100000}, {"da", 10000}, {"u", 1000}, {"d", 100}, {"c", 10}, {"m", 1}};
    test::SuMolteSchede(kNumeri, kValore, "Scrivi il valore della cifra", 40, scheda, correzione,
                        [&](const auto& s, const auto& c) {
                            ASSERT_EQ(s[0], c[0]);
                            ASSERT_EQ(s[1], c[1]);
                            // The digit is printed twice on the sheet and twice in the correction,
                            // and these comparisons make all four agree.
                            ASSERT_EQ(s[2], c[1]);
                            ASSERT_EQ(c[3], c[1]);
                            const Decimale numero = test::LeggiNumero(c[0]);
                            const Decimale valore = test::LeggiNumero(c[2]);
                            EXPECT_TRUE(test::ScrittoBene(c[2], valore));
                            // The pattern admits just the seven names in the map, so at() finds
                            // each one.
                            const std::int64_t posto = valori.at(c[4]);
                            const std::int64_t cifra = std::stoi(c[1]);
                            // Checks the value against the order name alone: 0,06 is 60
                            // thousandths, and 6 c is 6 * 10.
                            EXPECT_EQ(valore.millesimi(), cifra * posto) << c[2] << " " << c[4];
                            // Then checks that the number really has that digit there, since "6 c"
                            // could be consistent in itself yet belong to another number: 34560 /
                            // 10 % 10 is 6.
                            EXPECT_EQ(numero.millesimi() / posto % 10, cifra)
                                << c[0] << " has no " << c[1] << " in the place " << c[4];
                        });
}

}  // namespace
}  // namespace schede
