// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "engine/exercises/finestre.h"
#include "engine/exercises/numbers/numeri.h"
#include "tests/support/banco.h"

namespace schede {
namespace {

using test::Casuale;
using test::Cella;
using test::Faccia;
using test::Spazi;

// Tests the exercises of kind 3, where two decimals are compared with >, < or =. Coppia scripts
// the draws of one exercise, which lets whole pages and single cells be compared with exact text
// and the number of draws be pinned. The last test uses no script: it reads many sheets back
// through two regular expressions, works out the sign again from the numbers and checks that each
// number lies in the drawable set. Scripted draws are taken in sequence, so Coppia has to keep the
// generator's order: range, first number, second number.
constexpr Separatori kNormali{13, 12};

// The range die (face 0: Massimo 9, face 1: 99), then a and b as k and scale.
std::vector<double> Coppia(int massimo, std::int64_t ka, std::int64_t scalaA, std::int64_t kb,
                           std::int64_t scalaB) {
    // Any massimo other than 9 picks face 1, so callers should pass just 9 or 99. The same value
    // goes to Casuale for both numbers, which keeps their draws in step with the range chosen
    // here.
    std::vector<double> estrazioni{Faccia(massimo == 9 ? 0 : 1, 2)};
    return test::Unisci({estrazioni, Casuale(ka, scalaA, massimo), Casuale(kb, scalaB, massimo)});
}

TEST(Confrontare, ExampleRow) {
    // 0,5 against 0,45 (Massimo 99), then 0,007 against 0,07 (Massimo 9).
    test::Banco banco(Generatori(kNumeri), 3, 1, 2,
                      test::Unisci({Coppia(99, 5, 10, 45, 100), Coppia(9, 7, 1000, 7, 100)}));
    banco.Genera();
    // Nothing left over shows that the two exercises used up the whole script.
    EXPECT_EQ(banco.caso.Rimaste(), 0u);
    EXPECT_EQ(banco.stato.Messaggio, "INSERISCI  >  <   =");
    // Numbers are padded on the left to four characters: 0,5 gets one blank, while 0,007 is
    // already five long and gets none. The worksheet puts 13 blanks after a cell; the correction
    // has 5 that belong to the cell and then a gap of 12.
    EXPECT_EQ(banco.testi.scheda, test::Intestazione("INSERISCI  >  <   =") + "    " + " 0,5" +
                                      " ____ " + "0,45" + Spazi(13) + "0,007" + " ____ " + "0,07" +
                                      Spazi(13) + "\r\n\r\n");
    EXPECT_EQ(banco.testi.correzione, test::Intestazione("INSERISCI  >  <   =") + "    " + " 0,5" +
                                          " > " + "0,45" + Spazi(5) + Spazi(12) + "0,007" + " < " +
                                          "0,07" + Spazi(5) + Spazi(12) + "\r\n\r\n");
    EXPECT_EQ(banco.stato.Massimo, 9) << "Massimo keeps the last range";
}

// The numbers are ka / scalaA and kb / scalaB, so 45 and 100 mean 0,45. The texts a and b include
// their left padding, and segno includes the blank on either side of the sign.
struct CasoConfronto {
    const char* nome;
    int massimo;
    std::int64_t ka, scalaA, kb, scalaB;
    const char* a;
    const char* segno;
    const char* b;
};

// GoogleTest finds this overload by argument lookup and names a failing case with it instead of
// dumping the struct's bytes.
void PrintTo(const CasoConfronto& caso, std::ostream* os) { *os << caso.nome; }

class ConfrontareCella : public ::testing::TestWithParam<CasoConfronto> {};

TEST_P(ConfrontareCella, WritesBothNumbersAndTheSign) {
    const CasoConfronto& caso = GetParam();
    StatoCondiviso stato;
    // The separators are spelled out here because the state pointer comes after them in the
    // argument list.
    const Cella cella = test::UnaCella(
        Generatori(kNumeri), 3, Coppia(caso.massimo, caso.ka, caso.scalaA, caso.kb, caso.scalaB),
        kNormali, &stato);
    EXPECT_EQ(cella.scheda, std::string(caso.a) + " ____ " + caso.b);
    EXPECT_EQ(cella.correzione, std::string(caso.a) + caso.segno + caso.b + "     ");
    EXPECT_EQ(stato.Massimo, caso.massimo);
}

// The names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casi, ConfrontareCella,
    ::testing::Values(
        CasoConfronto{"equal_tenths_and_hundredths", 99, 5, 10, 50, 100, " 0,5", " = ", " 0,5"},
        CasoConfronto{"equal_hundredths_and_thousandths", 99, 1, 100, 10, 1000, "0,01", " = ",
                      "0,01"},
        CasoConfronto{"equal_same_k_and_scale", 9, 3, 100, 3, 100, "0,03", " = ", "0,03"},
        CasoConfronto{"equal_hundredths_and_tenths", 99, 90, 100, 9, 10, " 0,9", " = ", " 0,9"},
        CasoConfronto{"whole_takes_whole_mask", 99, 30, 10, 29, 10, "   3", " > ", " 2,9"},
        CasoConfronto{"whole_on_the_right", 99, 99, 10, 90, 10, " 9,9", " > ", "   9"},
        CasoConfronto{"single_digits_range_9", 9, 3, 10, 4, 100, " 0,3", " > ", "0,04"},
        CasoConfronto{"two_digits_against_one", 99, 45, 100, 5, 10, "0,45", " < ", " 0,5"},
        CasoConfronto{"largest_and_smallest", 99, 99, 10, 1, 1000, " 9,9", " > ", "0,001"},
        CasoConfronto{"range_9_extremes", 9, 1, 1000, 9, 10, "0,001", " < ", " 0,9"},
        CasoConfronto{"five_chars_no_pad", 99, 99, 1000, 5, 1000, "0,099", " > ", "0,005"},
        CasoConfronto{"same_digits_other_scale", 99, 7, 1000, 7, 100, "0,007", " < ", "0,07"}),
    [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST(Confrontare, FiveDrawsPerExercise) {
    std::vector<double> estrazioni;
    // Odd turns use range 9 and even turns range 99. With i up to 5 the largest k is 7, which is
    // valid in both ranges.
    for (int i = 0; i < 6; ++i) {
        estrazioni = test::Unisci({estrazioni, Coppia(i % 2 ? 9 : 99, 1 + i, 10, 2 + i, 100)});
    }
    test::Banco banco(Generatori(kNumeri), 3, 3, 2, estrazioni);
    banco.Genera();
    // Three rows of two columns make 6 exercises, each taking 1 draw for the range and 2 for each
    // number: 30 in all.
    EXPECT_EQ(banco.caso.Estratte(), 6u * 5u);
    EXPECT_EQ(banco.caso.Rimaste(), 0u);
}

// A number NumeroCasuale can give under Massimo 9 or 99: k / 10, k / 100 or k / 1000 with
// k from 1 to 99.
bool Possibile(Decimale x) {
    // Tries tenths, hundredths, then thousandths. 0,45 is 450 thousandths: not a multiple of 100,
    // but 450 / 10 gives k = 45, so it passes. 5,05 is 5050: k would be 505 or 5050, so it fails.
    for (std::int64_t millesimiPerUnita : {100, 10, 1}) {
        if (x.millesimi() % millesimiPerUnita == 0) {
            const std::int64_t k = x.millesimi() / millesimiPerUnita;
            if (k >= 1 && k <= 99) return true;
        }
    }
    return false;
}

TEST(Confrontare, ManyClockSeededSheets) {
    const std::regex scheda(R"(( *)([0-9,]+) ____ ( *)([0-9,]+) {13})");
    // The 17 closing blanks are the cell's own 5 plus the gap of 12.
    const std::regex correzione(R"(( *)([0-9,]+) ([<>=]) ( *)([0-9,]+) {17})");
    test::SuMolteSchede(kNumeri, 3, "INSERISCI  >  <   =", 60, scheda, correzione,
                        [](const auto& s, const auto& c) {
                            // Padding and number are joined before comparing, so a shift in
                            // alignment between worksheet and correction fails as well as a
                            // different number.
                            ASSERT_EQ(s[0] + s[1], c[0] + c[1]);
                            ASSERT_EQ(s[2] + s[3], c[3] + c[4]);
                            const Decimale a = test::LeggiNumero(c[1]);
                            const Decimale b = test::LeggiNumero(c[4]);
                            EXPECT_TRUE(test::ScrittoBene(c[1], a, {.raggruppa = false}));
                            EXPECT_TRUE(test::ScrittoBene(c[4], b, {.raggruppa = false}));
                            EXPECT_TRUE(test::AllineatoA4(c[0], c[1]));
                            EXPECT_TRUE(test::AllineatoA4(c[3], c[4]));
                            EXPECT_TRUE(Possibile(a)) << c[1];
                            EXPECT_TRUE(Possibile(b)) << c[4];
                            // The sign comes from the parsed values, not from the text, so numbers
                            // drawn on different scales, such as 5 / 10 and 50 / 100, count as
                            // equal.
                            const char atteso = a > b ? '>' : a < b ? '<' : '=';
                            EXPECT_EQ(c[2], std::string(1, atteso)) << c[1] << " ? " << c[4];
                        });
}

}  // namespace
}  // namespace schede
