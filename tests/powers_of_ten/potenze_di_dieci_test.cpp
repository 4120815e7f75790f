// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/powers_of_ten/potenze_di_dieci.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/nuova_scheda.h"
#include "engine/core/scheda.h"
#include "engine/exercises/finestre.h"
#include "tests/powers_of_ten/fattore_atteso.h"
#include "tests/support/banco.h"
#include "tests/support/sorgente_scriptata.h"
#include "tests/support/testo_scheda.h"

namespace schede {
namespace {

using test::Banco;
using test::CasoCella;
using test::Faccia;
using test::Intestazione;
using test::Spazi;
using test::Unisci;

// The draws that make FattoreCasuale give a number of form `forma`, by its digits.
std::vector<double> Una(int forma, int a) { return {Faccia(forma, 11), Faccia(a - 1, 9)}; }
// The tens face is t - 1, because tens run from 1 to 9, while the units face is u itself, from 0
// to 8. A u of 9 has no face, in keeping with the rule that these numbers never end in 9.
std::vector<double> Due(int forma, int t, int u) {
    return {Faccia(forma, 11), Faccia(t - 1, 9), Faccia(u, 9)};
}
// The arguments follow the written number but the draws do not: tens come first, then hundreds,
// then units. Tre(8, 7, 3, 4) gives faces 2, 6 and 4, hence k = 734 and 73,4; with the first two
// swapped it would be 374.
std::vector<double> Tre(int forma, int h, int t, int u) {
    return {Faccia(forma, 11), Faccia(t - 1, 9), Faccia(h - 1, 9), Faccia(u, 9)};
}
// The draw of the multiplier or divisor die for 10, 100 or 1000.
double Per(int fattore) { return Faccia(fattore == 10 ? 0 : fattore == 100 ? 1 : 2, 3); }

// One row of two cells, compared character by character so that margins, padding and line ends are
// covered too.
TEST(Moltiplicazioni, ExampleRow) {
    // 0,7 x 100 (form 1), then 47 x 10 (form 4).
    Banco banco(Generatori(kMoltiplicazioni), 1, 1, 2,
                Unisci({Una(1, 7), {Per(100)}, Due(4, 4, 7), {Per(10)}}));
    // Everything checked below is filled by this call: the draws left, the message and the two
    // texts.
    banco.Genera();
    // The script holds 3 draws for 0,7 x 100 and 4 for 47 x 10. With none left, the generator took
    // all seven.
    EXPECT_EQ(banco.caso.Rimaste(), 0u);
    EXPECT_EQ(banco.stato.Messaggio, "x 10    x100    x 1.000");
    // The operand is padded on the left to four characters, so 0,7 gets one space and 47 two. A
    // blank is followed by 13 spaces.
    EXPECT_EQ(banco.testi.scheda, Intestazione("x 10    x100    x 1.000") + "    " + " 0,7" +
                                      " x 100 = " + " ________" + Spazi(13) + "  47" +
                                      " x 10 = " + " ________" + Spazi(13) + "\r\n\r\n");
    // The same exercises with the result in place of the blank, followed by 12 spaces: 0,7 x 100 =
    // 70 and 47 x 10 = 470.
    EXPECT_EQ(banco.testi.correzione, Intestazione("x 10    x100    x 1.000") + "    " + " 0,7" +
                                          " x 100 = " + "70" + Spazi(12) + "  47" +
                                          " x 10 = " + "470" + Spazi(12) + "\r\n\r\n");
}

// The drawn number is the quotient, not the dividend. The dividend printed is the quotient times
// the divisor, so 0,07 with 100 is written as 7 : 100.
TEST(Divisioni, ExampleRow) {
    // q = 0,07 with d = 100 (form 2), then q = 4,7 with d = 10 (form 5).
    Banco banco(Generatori(kDivisioni), 1, 1, 2,
                Unisci({Una(2, 7), {Per(100)}, Due(5, 4, 7), {Per(10)}}));
    banco.Genera();
    EXPECT_EQ(banco.caso.Rimaste(), 0u);
    EXPECT_EQ(banco.stato.Messaggio, ":10    :100    :1.000");
    // Neither dividend printed was drawn as such: 7 is 0,07 x 100 and 47 is 4,7 x 10.
    EXPECT_EQ(banco.testi.scheda, Intestazione(":10    :100    :1.000") + "    " + "   7" +
                                      " : 100 = " + " ________" + Spazi(13) + "  47" +
                                      " : 10 = " + " ________" + Spazi(13) + "\r\n\r\n");
    // The correction gives back the drawn quotients, with a comma only where there are decimals.
    EXPECT_EQ(banco.testi.correzione, Intestazione(":10    :100    :1.000") + "    " + "   7" +
                                          " : 100 = " + "0,07" + Spazi(12) + "  47" +
                                          " : 10 = " + "4,7" + Spazi(12) + "\r\n\r\n");
}

// Has no state of its own; it exists so that the table of cases below can be attached to the
// multiplication test.
class MoltiplicazioniCella : public ::testing::TestWithParam<CasoCella> {};

TEST_P(MoltiplicazioniCella, WritesOperandAndProduct) {
    test::VerificaCella(Generatori(kMoltiplicazioni), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, MoltiplicazioniCella,
    ::testing::Values(CasoCella{"smallest_times_10", 1, Unisci({Una(3, 1), {Per(10)}}),
                                "0,001 x 10 =  ________", "0,001 x 10 = 0,01"},
                      CasoCella{"smallest_times_1000", 1, Unisci({Una(3, 1), {Per(1000)}}),
                                "0,001 x 1.000 =  ________", "0,001 x 1.000 = 1"},
                      CasoCella{"largest_times_1000", 1, Unisci({Tre(8, 9, 9, 8), {Per(1000)}}),
                                "99,8 x 1.000 =  ________", "99,8 x 1.000 = 99.800"},
                      CasoCella{"largest_times_10", 1, Unisci({Tre(8, 9, 9, 8), {Per(10)}}),
                                "99,8 x 10 =  ________", "99,8 x 10 = 998"},
                      CasoCella{"one_digit_whole_padded", 1, Unisci({Una(0, 7), {Per(10)}}),
                                "   7 x 10 =  ________", "   7 x 10 = 70"},
                      CasoCella{"two_digit_whole_times_1000", 1,
                                Unisci({Due(4, 9, 8), {Per(1000)}}), "  98 x 1.000 =  ________",
                                "  98 x 1.000 = 98.000"},
                      CasoCella{"form5_units0_whole_mask", 1, Unisci({Due(5, 6, 0), {Per(100)}}),
                                "   6 x 100 =  ________", "   6 x 100 = 600"},
                      CasoCella{"form8_units0_whole_mask", 1, Unisci({Tre(8, 4, 7, 0), {Per(10)}}),
                                "  47 x 10 =  ________", "  47 x 10 = 470"},
                      CasoCella{"form8_largest_whole", 1, Unisci({Tre(8, 9, 9, 0), {Per(1000)}}),
                                "  99 x 1.000 =  ________", "  99 x 1.000 = 99.000"},
                      CasoCella{"below_1000_no_point", 1, Unisci({Una(1, 9), {Per(1000)}}),
                                " 0,9 x 1.000 =  ________", " 0,9 x 1.000 = 900"},
                      CasoCella{"decimal_product_no_trailing_zero", 1,
                                Unisci({Due(7, 3, 5), {Per(100)}}), "0,035 x 100 =  ________",
                                "0,035 x 100 = 3,5"},
                      CasoCella{"hundredths_to_whole", 1, Unisci({Una(2, 7), {Per(100)}}),
                                "0,07 x 100 =  ________", "0,07 x 100 = 7"},
                      CasoCella{"form9_k990", 1, Unisci({Tre(9, 9, 9, 0), {Per(10)}}),
                                " 9,9 x 10 =  ________", " 9,9 x 10 = 99"},
                      CasoCella{"form9_k190", 1, Unisci({Tre(9, 1, 9, 0), {Per(100)}}),
                                " 1,9 x 100 =  ________", " 1,9 x 100 = 190"},
                      CasoCella{"form10_largest", 1, Unisci({Tre(10, 9, 9, 8), {Per(1000)}}),
                                "0,998 x 1.000 =  ________", "0,998 x 1.000 = 998"},
                      CasoCella{"form6_decimal_product", 1, Unisci({Due(6, 9, 8), {Per(10)}}),
                                "0,98 x 10 =  ________", "0,98 x 10 = 9,8"}),
    test::NomeCaso);

// Separate from the multiplication fixture because GoogleTest ties each set of parameters to a
// suite, and here the same draws lead to different texts.
class DivisioniCella : public ::testing::TestWithParam<CasoCella> {};

TEST_P(DivisioniCella, WritesDividendAndQuotient) {
    test::VerificaCella(Generatori(kDivisioni), GetParam());
}

// Read each case from its quotient: Due(7, 3, 5) is 0,035, so divisors 10, 100 and 1.000 give the
// dividends 0,35, 3,5 and 35. This is why the width and the comma of the dividend vary with the
// divisor. Large dividends take a point, as in 99.800 : 1.000, even when the quotient is as short
// as 99,8.
INSTANTIATE_TEST_SUITE_P(
    Casi, DivisioniCella,
    ::testing::Values(CasoCella{"smallest_dividend", 1, Unisci({Una(3, 1), {Per(10)}}),
                                "0,01 : 10 =  ________", "0,01 : 10 = 0,001"},
                      CasoCella{"smallest_quotient_by_1000", 1, Unisci({Una(3, 1), {Per(1000)}}),
                                "   1 : 1.000 =  ________", "   1 : 1.000 = 0,001"},
                      CasoCella{"largest_dividend", 1, Unisci({Tre(8, 9, 9, 8), {Per(1000)}}),
                                "99.800 : 1.000 =  ________", "99.800 : 1.000 = 99,8"},
                      CasoCella{"whole_dividend_from_hundredths", 1,
                                Unisci({Una(2, 7), {Per(100)}}), "   7 : 100 =  ________",
                                "   7 : 100 = 0,07"},
                      CasoCella{"whole_dividend_from_thousandths", 1,
                                Unisci({Due(7, 3, 5), {Per(1000)}}), "  35 : 1.000 =  ________",
                                "  35 : 1.000 = 0,035"},
                      CasoCella{"whole_dividend_below_1000", 1, Unisci({Una(1, 9), {Per(1000)}}),
                                " 900 : 1.000 =  ________", " 900 : 1.000 = 0,9"},
                      CasoCella{"decimal_dividend_four_chars", 1, Unisci({Due(7, 3, 5), {Per(10)}}),
                                "0,35 : 10 =  ________", "0,35 : 10 = 0,035"},
                      CasoCella{"decimal_dividend_padded", 1, Unisci({Due(7, 3, 5), {Per(100)}}),
                                " 3,5 : 100 =  ________", " 3,5 : 100 = 0,035"},
                      CasoCella{"whole_quotient_without_comma", 1, Unisci({Una(0, 7), {Per(1000)}}),
                                "7.000 : 1.000 =  ________", "7.000 : 1.000 = 7"},
                      CasoCella{"two_digit_whole_quotient", 1, Unisci({Due(4, 9, 8), {Per(10)}}),
                                " 980 : 10 =  ________", " 980 : 10 = 98"},
                      CasoCella{"form5_units0_quotient", 1, Unisci({Due(5, 6, 0), {Per(10)}}),
                                "  60 : 10 =  ________", "  60 : 10 = 6"},
                      CasoCella{"form8_units0_quotient", 1, Unisci({Tre(8, 4, 7, 0), {Per(100)}}),
                                "4.700 : 100 =  ________", "4.700 : 100 = 47"},
                      CasoCella{"form10_quotient", 1, Unisci({Tre(10, 9, 9, 8), {Per(100)}}),
                                "99,8 : 100 =  ________", "99,8 : 100 = 0,998"}),
    test::NomeCaso);

// Per exercise: the form die, one to three digit draws, then the operation die. A sheet of
// one form each column takes exactly that many draws, no more.
TEST(PotenzeDiDieci, DrawsPerExerciseFollowTheForm) {
    // Both tables get the same script, so multiplications and divisions must take the same number
    // of draws for each exercise.
    for (TabellaGeneratori tabella : {Generatori(kMoltiplicazioni), Generatori(kDivisioni)}) {
        // Forms 0, 6 and 9 stand for numbers of one, two and three digits. The operation die
        // follows each number's digits; taken earlier, it would shift the meaning of every later
        // draw.
        const std::vector<double> riga = Unisci({Una(0, 3),
                                                 {Per(10)},  // 3 draws
                                                 Due(6, 2, 1),
                                                 {Per(100)},  // 4 draws
                                                 Tre(9, 5, 5, 5),
                                                 {Per(1000)}});  // 5 draws
        // Three rows of three columns, each row fed by a copy of the same twelve draws.
        Banco banco(tabella, 1, 3, 3, Unisci({riga, riga, riga}));
        banco.Genera();
        // Each row takes 3 + 4 + 5 = 12 draws, 36 in all.
        EXPECT_EQ(banco.caso.Estratte(), 3u * (3 + 4 + 5));
        EXPECT_EQ(banco.caso.Rimaste(), 0u);
    }
}

// Checks the path from a window's name to its generator, which the tests that take the table
// directly do not cover.
TEST(PotenzeDiDieci, WindowsDispatchKindOneToThePowersOfTen) {
    struct Caso {
        const char* area;
        Generatore generatore;
        const char* messaggio;
    };
    // The expected function and heading are given for each area, so windows wired to each other's
    // generators would fail.
    for (const Caso caso :
         {Caso{"moltiplicazioni", moltiplicazioni::FaiScheda1, "x 10    x100    x 1.000"},
          Caso{"divisioni", divisioni::FaiScheda1, ":10    :100    :1.000"}}) {
        SCOPED_TRACE(caso.area);
        const FinestraStampa* finestra = TrovaFinestra(caso.area);
        // Must be fatal, as the pointer is dereferenced on the next line; the check for an empty
        // table protects generatori[0] in the same way.
        ASSERT_NE(finestra, nullptr);
        ASSERT_FALSE(finestra->generatori.empty());
        // Kinds count from 1 and the table from 0, so kind 1 is the first entry.
        EXPECT_EQ(finestra->generatori[0], caso.generatore);

        test::SorgenteContata caso_(1);
        // Kind 1 with three rows of one column, which is why three rows are expected in the
        // correction.
        const Scheda testi = test::SchedaDa(finestra->generatori, caso_, 1, 3, 1);
        EXPECT_EQ(test::Scomponi(testi.scheda).messaggio, caso.messaggio);
        EXPECT_EQ(test::Scomponi(testi.correzione).righe.size(), 3u);
        // One past the last kind of the window. No generator answers to it, and both texts must
        // come back empty.
        const Scheda nessuna =
            test::SchedaDa(finestra->generatori, caso_, finestra->Tipi() + 1, 3, 1);
        EXPECT_EQ(nessuna.scheda, "");
        EXPECT_EQ(nessuna.correzione, "");
    }
}

// Takes only the three spellings that the patterns below let through; any other text would count
// as 1000. Comparing text avoids parsing "1.000", where std::stoi would stop at the point and
// return 1.
std::int64_t Fattore(const std::string& letterale) {
    return letterale == "10" ? 10 : letterale == "100" ? 100 : 1000;
}

TEST(Moltiplicazioni, ManyClockSeededSheetsAreCorrect) {
    // The leading spaces have a group of their own so that the padding can be checked. The heading
    // writes "x100" without a space, but the cells always have one.
    const std::regex scheda(R"(( *)([0-9.,]+) x (10|100|1\.000) =  ________ {13})");
    // Differs from the sheet's pattern in its fourth group, the product, and in ending with 12
    // spaces instead of 13.
    const std::regex correzione(R"(( *)([0-9.,]+) x (10|100|1\.000) = ([0-9.,]+) {12})");
    test::SuMolteSchede(kMoltiplicazioni, 1, "x 10    x100    x 1.000", 80, scheda, correzione,
                        [](const auto& s, const auto& c) {
                            // Joining padding, operand and multiplier compares the whole left side
                            // at once, so the correction must also keep the alignment.
                            ASSERT_EQ(s[0] + s[1] + s[2], c[0] + c[1] + c[2]);
                            const Decimale x = test::LeggiNumero(s[1]);
                            // In a multiplication the drawn number is the operand, so it is the
                            // one that must belong to the allowed forms.
                            EXPECT_TRUE(test::FattorePossibile(x)) << s[1];
                            EXPECT_TRUE(test::ScrittoBene(s[1], x));
                            EXPECT_TRUE(test::AllineatoA4(s[0], s[1]));
                            // The expected product is computed here from the operand read off the
                            // sheet, for example 0,035 x 100 = 3,5.
                            EXPECT_TRUE(test::ScrittoBene(c[3], x * Fattore(s[2])));
                        });
}

TEST(Divisioni, ManyClockSeededSheetsAreCorrect) {
    const std::regex scheda(R"(( *)([0-9.,]+) : (10|100|1\.000) =  ________ {13})");
    // The fourth group is the quotient, which the sheet leaves blank; the callback therefore takes
    // the dividend from s and the quotient from c.
    const std::regex correzione(R"(( *)([0-9.,]+) : (10|100|1\.000) = ([0-9.,]+) {12})");
    test::SuMolteSchede(kDivisioni, 1, ":10    :100    :1.000", 80, scheda, correzione,
                        [](const auto& s, const auto& c) {
                            ASSERT_EQ(s[0] + s[1] + s[2], c[0] + c[1] + c[2]);
                            const Decimale dividendo = test::LeggiNumero(s[1]);
                            EXPECT_TRUE(test::ScrittoBene(s[1], dividendo));
                            EXPECT_TRUE(test::AllineatoA4(s[0], s[1]));
                            const Decimale q = test::LeggiNumero(c[3]);
                            EXPECT_TRUE(test::ScrittoBene(c[3], q));
                            // Checked by multiplying back, which is exact in thousandths: 0,035 x
                            // 1.000 must be the dividend 35.
                            EXPECT_EQ(q * Fattore(s[2]), dividendo) << c[3] << " : " << s[1];
                            // The forms apply to the quotient here. A dividend may lie far outside
                            // them, such as 99.800, when the largest number they allow is 99,8.
                            EXPECT_TRUE(test::FattorePossibile(q)) << c[3];
                        });
}

}  // namespace
}  // namespace schede
