// SPDX-License-Identifier: GPL-3.0-or-later

// Rounding (kind 6 of the numbers window): the cells written from scripted draws, the draw
// over many exercises against its stated ranges with the rounding checked by its definition,
// and many sheets read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/exercises/numbers/arrotondare.h"
#include "tests/support/banco.h"

namespace schede {
namespace {

using test::Faccia;

// Tests rounding at three levels. Scripted draws fix single cells down to the character, a long
// run of direct draws checks ranges and results, and whole sheets are read back through regexes.
// The last two share BenArrotondato, which judges a result by its distance from the number and not
// by repeating the rounding, and Decimali, which counts the decimals a number really needs.
constexpr int kArrotondare = 6;
constexpr int kEsercizi = 100'000;
constexpr const char* kMessaggio =
    "Arrotonda: se la cifra che segue è 5 o più, arrotonda per eccesso";

// One scripted cell: the first numbers are the choices to draw, the texts are what the cell must
// show for them. `prima` holds the decimals before the last one, so it is one digit with two
// decimals and two digits with three: 12,345 has 34 and 5.
struct CasoArrotondare {
    const char* nome;
    int decimali;  // 2 or 3
    int posto;     // 0 the unit, 1 the tenth, 2 the hundredth
    int intera, prima, ultima;
    const char* numero;
    const char* comeArrotondare;
    const char* arrotondato;
};

// gtest finds this overload through the type's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const CasoArrotondare& caso, std::ostream* os) { *os << caso.nome; }

class ArrotondareCella : public ::testing::TestWithParam<CasoArrotondare> {};

TEST_P(ArrotondareCella, WritesTheNumberThePlaceAndTheRoundedNumber) {
    const CasoArrotondare& c = GetParam();
    // The order of the draws is part of what is tested: decimals, place, whole part, decimals
    // before the last, last digit. For 3,45 to the tenth the choices are 0 of 2, 1 of 2, 3 of 100,
    // 4 of 10 and 4 of 9. The last digit is drawn as one less than its value, so it runs from 1 to
    // 9 and the number never loses a decimal.
    const test::Estrazioni estrazioni{
        Faccia(c.decimali - 2, 2), Faccia(c.posto, c.decimali), Faccia(c.intera, 100),
        Faccia(c.prima, c.decimali == 2 ? 10 : 100), Faccia(c.ultima - 1, 9)};
    const test::Cella cella = test::UnaCella(Generatori(kNumeri), kArrotondare, estrazioni);
    const std::string domanda = std::string(c.numero) + " " + c.comeArrotondare + " ≈ ";
    EXPECT_EQ(cella.scheda, domanda + "______");
    EXPECT_EQ(cella.correzione, domanda + c.arrotondato);
}

// Besides the plain cases, these follow a carry across the comma (3,96 to 4,0 and 99,51 to 100),
// results of 0 written with the decimals of their place ("0" and "0,0"), and zeros inside the
// number.
INSTANTIATE_TEST_SUITE_P(
    Casi, ArrotondareCella,
    ::testing::Values(
        CasoArrotondare{"final_5_rounds_up", 2, 1, 3, 4, 5, "3,45", "al decimo", "3,5"},
        CasoArrotondare{"below_5_rounds_down", 2, 1, 3, 4, 4, "3,44", "al decimo", "3,4"},
        CasoArrotondare{"tenth_keeps_its_zero", 2, 1, 3, 9, 6, "3,96", "al decimo", "4,0"},
        CasoArrotondare{"hundredth_keeps_its_zero", 3, 2, 3, 49, 6, "3,496", "al centesimo",
                        "3,50"},
        CasoArrotondare{"final_5_of_three_places", 3, 2, 12, 34, 5, "12,345", "al centesimo",
                        "12,35"},
        CasoArrotondare{"unit_up_to_a_hundred", 2, 0, 99, 5, 1, "99,51", "all'unità", "100"},
        CasoArrotondare{"unit_down_to_zero", 3, 0, 0, 49, 9, "0,499", "all'unità", "0"},
        CasoArrotondare{"tenth_down_to_zero", 2, 1, 0, 0, 4, "0,04", "al decimo", "0,0"},
        CasoArrotondare{"zero_digits_inside", 3, 1, 7, 0, 5, "7,005", "al decimo", "7,0"},
        CasoArrotondare{"tenth_up_to_the_next_unit", 3, 1, 0, 95, 1, "0,951", "al decimo", "1,0"}),
    [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST(Arrotondare, InstructionLineSaysAFinal5RoundsUp) {
    test::SorgenteContata caso(9);
    const Scheda testi = test::SchedaDa(Generatori(kNumeri), caso, kArrotondare, 3, 2);
    EXPECT_EQ(test::Scomponi(testi.scheda).messaggio, kMessaggio);
    EXPECT_EQ(testi.esercizi.size(), 6u);
}

// Rounding by its definition: a multiple of the place no farther than half a place from the
// number, the one above when both are as far.
bool BenArrotondato(Decimale numero, Decimale posto, Decimale arrotondato) {
    const std::int64_t p = posto.millesimi();
    const std::int64_t x = numero.millesimi();
    const std::int64_t r = arrotondato.millesimi();
    // A result that is not a multiple of the place is refused even when it is close: 3,45 itself
    // is no answer to the tenth.
    if (r % p != 0) return false;
    const std::int64_t distanza = r > x ? r - x : x - r;
    // The distance is doubled so that the place need not be halved. For 3,45 to the tenth, 3,5 and
    // 3,4 are both 50 thousandths away and 2 x 50 equals 100; only 3,5 passes, being above the
    // number.
    return 2 * distanza < p || (2 * distanza == p && r > x);
}

// The decimals of a number: places up to its last digit that is not 0.
int Decimali(Decimale x) {
    int n = 0;
    // Each turn moves the decimals one place left and drops what passes the comma: 3450 goes to
    // 500 and then to 0, so 3,45 has 2. A whole number gives 0.
    for (std::int64_t m = x.millesimi(); m % 1000 != 0; m = m * 10 % 1000) ++n;
    return n;
}

TEST(Arrotondare, ManyExercisesWithinTheirRanges) {
    // The seed is fixed, so the coverage counts at the end come from the same draws on each run.
    SorgentePseudoCasuale caso(61);
    std::set<std::pair<int, std::int64_t>> combinazioni;  // decimals and place
    std::set<std::int64_t> intere;
    std::set<std::int64_t> ultime;
    int cinqueFinali = 0;
    for (int n = 0; n < kEsercizi; ++n) {
        const numeri::Arrotondamento a = numeri::EstraiArrotondamento(caso);
        const int decimali = Decimali(a.numero);
        ASSERT_TRUE(decimali == 2 || decimali == 3) << a.numero.millesimi();
        // The hundredth is allowed only with three decimals: a number with two would already be
        // round there.
        ASSERT_TRUE(a.posto == Decimale::daIntero(1) || a.posto == Decimale::daMillesimi(100) ||
                    (a.posto == Decimale::daMillesimi(10) && decimali == 3))
            << a.posto.millesimi();
        ASSERT_LT(a.numero, Decimale::daIntero(100));
        combinazioni.insert({decimali, a.posto.millesimi()});
        intere.insert(a.numero.parteIntera());
        // With two decimals the last thousandth is 0 and must be skipped: 3450 / 10 % 10 gives 5,
        // while 12345 % 10 gives 5 directly.
        ultime.insert(a.numero.millesimi() / (decimali == 2 ? 10 : 1) % 10);
        const Decimale r = numeri::Arrotonda(a.numero, a.posto);
        ASSERT_TRUE(BenArrotondato(a.numero, a.posto, r))
            << a.numero.millesimi() << " to " << a.posto.millesimi() << ": " << r.millesimi();
        // The digit after the place a 5 and nothing after it: it rounds up.
        if ((a.numero.millesimi() * 2) % a.posto.millesimi() == 0 &&
            !(a.numero.millesimi() % a.posto.millesimi() == 0)) {
            // Reached only when the number lies exactly halfway: for 3,45 to the tenth, 6900 is a
            // multiple of 100 and 3450 is not. A last digit other than 0 means this needs just one
            // decimal more than the place has.
            ++cinqueFinali;
            ASSERT_GT(r, a.numero);
        }
    }
    EXPECT_EQ(combinazioni, (std::set<std::pair<int, std::int64_t>>{
                                {2, 1000}, {2, 100}, {3, 1000}, {3, 100}, {3, 10}}));
    // With each number below 100, a hundred different whole parts means that 0 to 99 all came up.
    EXPECT_EQ(intere.size(), 100u);
    EXPECT_EQ(ultime, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Without at least one halfway number the rounding-up check above would pass without having
    // tested anything.
    EXPECT_GT(cinqueFinali, 0);
}

TEST(Arrotondare, ManyClockSeededSheets) {
    const std::regex scheda(R"(([0-9]+,[0-9]+) (all'unità|al decimo|al centesimo) ≈ ______ {13})");
    const std::regex correzione(
        R"(([0-9]+,[0-9]+) (all'unità|al decimo|al centesimo) ≈ ([0-9]+(?:,[0-9]+)?) {12})");
    // Gives each wording its place and the decimals the answer must show. The regexes accept just
    // these three wordings, so the lookup with at() finds its key.
    const std::map<std::string, std::pair<Decimale, int>> posti{
        {"all'unità", {Decimale::daIntero(1), 0}},
        {"al decimo", {Decimale::daMillesimi(100), 1}},
        {"al centesimo", {Decimale::daMillesimi(10), 2}},
    };
    test::SuMolteSchede(kNumeri, kArrotondare, kMessaggio, 40, scheda, correzione,
                        [&](const auto& s, const auto& c) {
                            ASSERT_EQ(s[0], c[0]);
                            ASSERT_EQ(s[1], c[1]);
                            const Decimale numero = test::LeggiNumero(c[0]);
                            EXPECT_TRUE(test::ScrittoBene(c[0], numero));
                            const auto& [posto, decimali] = posti.at(c[1]);
                            // The number must have more decimals than the place keeps, or there
                            // would be nothing to round.
                            EXPECT_GT(Decimali(numero), decimali) << c[0] << " " << c[1];
                            // Written with exactly the place's decimals, 0s kept.
                            const std::size_t virgola = c[2].find(',');
                            // Counts the characters after the comma, so a kept zero matters:
                            // "3,50" gives 4 - 1 - 1 = 2, and a text without a comma gives 0.
                            // Comparing values alone would let "3,5" pass.
                            EXPECT_EQ(virgola == std::string::npos
                                          ? 0
                                          : static_cast<int>(c[2].size() - virgola - 1),
                                      decimali)
                                << c[2];
                            EXPECT_TRUE(BenArrotondato(numero, posto, test::LeggiNumero(c[2])))
                                << c[0] << " " << c[1] << " " << c[2];
                        });
}

}  // namespace
}  // namespace schede
