// SPDX-License-Identifier: GPL-3.0-or-later

// Decomposing (kinds 7 and 8 of the numbers window): the cells written from scripted draws,
// the draw over many numbers against its stated ranges, and many sheets read back, each
// decomposition summed exactly to its number.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/exercises/numbers/scomporre.h"
#include "tests/numbers/da_scomporre.h"
#include "tests/support/banco.h"

namespace schede {
namespace {

// Checks the two decomposition exercises at three levels: exact cells, the number draw alone, and
// whole sheets. In the scripted cases one list of draws feeds both kinds, and the blank sheet
// expected is derived from the written answer by SenzaCifre or SenzaAddendi, so a case states only
// the answer. The draw test calls EstraiDaScomporre directly with a fixed seed and collects which
// shapes and digits turn up. The sheet tests parse the correction back into thousandths, where
// sums are exact integers, and compare the total with the number printed before the equals sign.
constexpr int kOrdini = 7;
constexpr int kSomma = 8;
constexpr int kDaScomporre = 100'000;

// The worksheet of a decomposition: each digit before its order a blank ("__ da"), or each
// addend a blank.
std::string SenzaCifre(const std::string& ordini) {
    // Only digits 1 to 9 match, so an order wrongly written with a 0 would keep its digit and fail
    // the comparison. "3 da  4 u" becomes "__ da  __ u".
    return std::regex_replace(ordini, std::regex(R"([1-9] (k|h|da|u|d|c|m))"), "__ $1");
}
std::string SenzaAddendi(const std::string& somma) {
    // Points and commas belong to the run, so "1.000  +  0,005" becomes "___  +  ___", one blank
    // for each addend whatever its length.
    return std::regex_replace(somma, std::regex(R"([0-9.,]+)"), "___");
}

// One number with its two expected answers. The digits in cifre include the zeros, and decimali
// says how many of them follow the comma: "3406" with 2 is 34,06.
struct CasoScomporre {
    const char* nome;
    const char* cifre;
    int decimali;
    const char* numero;
    const char* ordini;
    const char* somma;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoScomporre; failures then print the case name.
void PrintTo(const CasoScomporre& caso, std::ostream* os) { *os << caso.nome; }

class ScomporreCella : public ::testing::TestWithParam<CasoScomporre> {};

TEST_P(ScomporreCella, WritesTheOrdersAndTheirSum) {
    const CasoScomporre& c = GetParam();
    // The same draws serve both kinds, so the two generators must take a number's draws in the
    // same way.
    const auto estrazioni = test::DaScomporre(c.cifre, c.decimali);
    const std::string domanda = std::string(c.numero) + " = ";
    const test::Cella ordini = test::UnaCella(Generatori(schede::kNumeri), kOrdini, estrazioni);
    EXPECT_EQ(ordini.scheda, domanda + SenzaCifre(c.ordini));
    EXPECT_EQ(ordini.correzione, domanda + c.ordini);
    const test::Cella somma = test::UnaCella(Generatori(schede::kNumeri), kSomma, estrazioni);
    EXPECT_EQ(somma.scheda, domanda + SenzaAddendi(c.somma));
    EXPECT_EQ(somma.correzione, domanda + c.somma);
}

// A zero digit gives neither an order nor an addend: 34,06 goes from 4 u straight to 6 c. The
// first field also becomes the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Casi, ScomporreCella,
    ::testing::Values(CasoScomporre{"two_and_two", "3456", 2, "34,56", "3 da  4 u  5 d  6 c",
                                    "30  +  4  +  0,5  +  0,06"},
                      CasoScomporre{"inner_zero_left_out", "3406", 2, "34,06", "3 da  4 u  6 c",
                                    "30  +  4  +  0,06"},
                      CasoScomporre{"zero_units_below_one", "07", 1, "0,7", "7 d", "0,7"},
                      CasoScomporre{"only_thousandths", "0001", 3, "0,001", "1 m", "0,001"},
                      CasoScomporre{"thousands_grouped", "1000005", 3, "1.000,005", "1 k  5 m",
                                    "1.000  +  0,005"},
                      CasoScomporre{"every_order", "9999999", 3, "9.999,999",
                                    "9 k  9 h  9 da  9 u  9 d  9 c  9 m",
                                    "9.000  +  900  +  90  +  9  +  0,9  +  0,09  +  0,009"},
                      CasoScomporre{"whole_zeros_inside", "20501", 1, "2.050,1", "2 k  5 da  1 d",
                                    "2.000  +  50  +  0,1"}),
    [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST(Scomporre, ManyNumbersWithinTheirRanges) {
    SorgentePseudoCasuale caso(77);
    std::set<std::pair<int, int>> forme;          // whole digits and decimals
    std::map<std::int64_t, std::set<int>> cifre;  // per place, the digits seen
    int conZeriDentro = 0;
    for (int n = 0; n < kDaScomporre; ++n) {
        const Decimale x = numeri::EstraiDaScomporre(caso);
        // This must come before the loop that strips zeros: with 0 thousandths, m % 10 == 0 would
        // hold forever.
        ASSERT_GE(x, Decimale::daMillesimi(1));
        ASSERT_LE(x, Decimale::daMillesimi(9'999'999));
        const std::string testo = std::to_string(x.millesimi());
        int decimali = 3;
        // Each trailing zero of the thousandths is a decimal not written: 34,56 is 34560, one
        // zero, so 2 decimals. A whole number loses at least three and fails the next check.
        for (std::int64_t m = x.millesimi(); m % 10 == 0; m /= 10) --decimali;
        ASSERT_GE(decimali, 1) << x.millesimi();
        // The last three digits of the thousandths are decimals, so 34560 has 5 - 3 = 2 whole
        // digits. Below 1 the text is too short for that, and the written 0 counts as one digit.
        const int intere = x.parteIntera() == 0 ? 1 : static_cast<int>(testo.size()) - 3;
        forme.insert({intere, decimali});
        std::int64_t resto = x.millesimi();
        bool zeroDentro = false;
        for (std::int64_t posto = 1'000'000; posto > 0; posto /= 10) {
            const int cifra = static_cast<int>(resto / posto);
            resto %= posto;
            cifre[posto].insert(cifra);
            // A zero is inside when a digit other than 0 stands both above and below it. For 34060
            // the place 100 qualifies, as 34060 % 100 is 60; the final zero does not, since the
            // remainder by 1 is 0.
            if (cifra == 0 && posto < x.millesimi() && x.millesimi() % posto != 0)
                zeroDentro = true;
        }
        conZeriDentro += zeroDentro;
    }
    std::set<std::pair<int, int>> tutte;
    for (int i = 1; i <= 4; ++i)
        for (int d = 1; d <= 3; ++d) tutte.insert({i, d});
    EXPECT_EQ(forme, tutte);
    // Places above a short number count as 0, so even the thousands place can show all ten digits.
    for (const auto& [posto, viste] : cifre)
        EXPECT_EQ(viste.size(), 10u) << "place " << posto << " misses a digit";
    EXPECT_GT(conZeriDentro, kDaScomporre / 10) << "too few numbers with a 0 inside";
}

// The orders' names and their values in thousandths.
const std::map<std::string, std::int64_t> kValori{
    {"k", 1000000}, {"h", 100000}, {"da", 10000}, {"u", 1000}, {"d", 100}, {"c", 10}, {"m", 1}};

TEST(Scomporre, ManyClockSeededSheetsInOrders) {
    const std::regex scheda(
        R"(([0-9.,]+) = ((?:__ (?:k|h|da|u|d|c|m)  )*__ (?:k|h|da|u|d|c|m)) {13})");
    const std::regex correzione(
        R"(([0-9.,]+) = ((?:[1-9] (?:k|h|da|u|d|c|m)  )*[1-9] (?:k|h|da|u|d|c|m)) {12})");
    // The seed changes from run to run, so the callback may check only what holds for every sheet.
    // Its groups count from 0: the number, then the orders.
    test::SuMolteSchede(schede::kNumeri, kOrdini, "Scomponi il numero nei suoi ordini", 40, scheda,
                        correzione, [](const auto& s, const auto& c) {
                            ASSERT_EQ(s[0], c[0]);
                            EXPECT_EQ(s[1], SenzaCifre(c[1]));
                            const Decimale numero = test::LeggiNumero(c[0]);
                            EXPECT_TRUE(test::ScrittoBene(c[0], numero));
                            // "da" must come before "d" among the alternatives, or "3 da" would be
                            // read as 3 tenths.
                            static const std::regex ordine(R"(([1-9]) (k|h|da|u|d|c|m))");
                            std::int64_t somma = 0;
                            // Starts above the largest order, 1000000, so the first one passes.
                            // The strict comparison then rejects a repeated order as well as a
                            // wrong sequence.
                            std::int64_t prima = 10'000'000;
                            for (auto it = std::sregex_iterator(c[1].begin(), c[1].end(), ordine);
                                 it != std::sregex_iterator(); ++it) {
                                const std::int64_t valore = kValori.at((*it)[2]);
                                EXPECT_LT(valore, prima) << "orders out of order: " << c[1];
                                prima = valore;
                                // For "3 da  4 u  6 c" this adds 30000, 4000 and 60, giving 34060,
                                // which is 34,06.
                                somma += std::stoi((*it)[1]) * valore;
                            }
                            EXPECT_EQ(somma, numero.millesimi()) << c[0] << " = " << c[1];
                        });
}

TEST(Scomporre, ManyClockSeededSheetsInASum) {
    const std::regex scheda(R"(([0-9.,]+) = ((?:___  \+  )*___) {13})");
    const std::regex correzione(R"(([0-9.,]+) = ([0-9.,]+(?:  \+  [0-9.,]+)*) {12})");
    test::SuMolteSchede(schede::kNumeri, kSomma, "Scomponi il numero in una somma", 40, scheda,
                        correzione, [](const auto& s, const auto& c) {
                            ASSERT_EQ(s[0], c[0]);
                            EXPECT_EQ(s[1], SenzaAddendi(c[1]));
                            const Decimale numero = test::LeggiNumero(c[0]);
                            std::int64_t somma = 0;
                            std::int64_t prima = 10'000'000;
                            std::size_t inizio = 0;
                            for (;;) {
                                const std::size_t fine = c[1].find("  +  ", inizio);
                                // On the last addend fine is npos, and substr cuts the oversized
                                // count at the end of the string.
                                const std::string addendo = c[1].substr(inizio, fine - inizio);
                                const Decimale a = test::LeggiNumero(addendo);
                                EXPECT_TRUE(test::ScrittoBene(addendo, a)) << addendo;
                                // One digit that is not 0, then only 0s: an order's value.
                                const std::string cifre = std::to_string(a.millesimi());
                                // Also rejects an addend of 0, whose text is just "0". An addend
                                // of 34 would fail the next check, because 34000 has a 4 after its
                                // first digit.
                                EXPECT_NE(cifre[0], '0');
                                EXPECT_EQ(cifre.find_first_not_of('0', 1), std::string::npos)
                                    << addendo;
                                EXPECT_LT(a.millesimi(), prima) << c[1];
                                prima = a.millesimi();
                                somma += a.millesimi();
                                if (fine == std::string::npos) break;
                                // Skips the separator, a plus sign with two spaces on each side,
                                // five characters.
                                inizio = fine + 5;
                            }
                            EXPECT_EQ(somma, numero.millesimi()) << c[0] << " = " << c[1];
                        });
}

}  // namespace
}  // namespace schede
