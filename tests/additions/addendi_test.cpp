// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 5 to 8: adding two or three random numbers.

#include <gtest/gtest.h>

#include <string>

#include "engine/exercises/finestre.h"
#include "tests/support/operandi.h"

namespace schede::test {
namespace {

// Kind 6's last two draws: the die that picks X (0) or Y (1), then n under `massimo`.
Estrazioni Sostituisci(std::int64_t quale, std::int64_t n, std::int64_t massimo) {
    // Two draws, in the order kind 6 consumes them: Sostituisci(1, 1234, 9999) replaces Y with
    // 1.234.
    return {Faccia(quale, 2), Faccia(n, massimo)};
}

// The gaps after a cell: 13 spaces on the worksheet, 12 on the correction.
const std::string s13 = test::Spazi(13);
const std::string s12 = test::Spazi(12);

// Traces one cell of kind 7: 125 divided by 10 gives 12,5, the second operand is the whole number
// 1234, and the sum is 1246,5. The expected text has a comma for decimals and a dot for thousands.
TEST(AggiuntaAddendi, MixedExampleCell) {
    const Cella cella =
        test::UnaCella(Generatori(kAddizioni), 7, Unisci({Misto(0, 125, 10), MistoIntero(1234)}));
    EXPECT_EQ(cella.scheda, "12,5 + 1.234 = ___ ");
    EXPECT_EQ(cella.correzione, "12,5 + 1.234 = 1.246,5");
}

TEST(AggiuntaAddendi, MixedExampleRowWithSeparators) {
    // One row of two exercises, so the script holds four operands in reading order.
    Banco banco(Generatori(kAddizioni), 7, 1, 2,
                Unisci({Misto(0, 125, 10), MistoIntero(1234), Misto(1, 5, 10), MistoIntero(7)}));
    banco.Genera();
    EXPECT_EQ(banco.testi.scheda, test::Intestazione("ESEGUI LE ADDIZIONI") +
                                      "    12,5 + 1.234 = ___ " + s13 + " 0,5 +    7 = ___ " + s13 +
                                      "\r\n\r\n");
    // The same 12 spaces follow the long result 1.246,5 and the short 7,5: the gap is fixed and
    // doesn't line the results up in columns.
    EXPECT_EQ(banco.testi.correzione, test::Intestazione("ESEGUI LE ADDIZIONI") +
                                          "    12,5 + 1.234 = 1.246,5" + s12 + " 0,5 +    7 = 7,5" +
                                          s12 + "\r\n\r\n");
    // Nothing left in the script means that the generator drew as many numbers as were prepared;
    // leftover draws would point to a skipped step.
    EXPECT_EQ(banco.caso.Rimaste(), 0u);
}

TEST(AggiuntaAddendi, InstructionLineOfEveryKind) {
    // The position gives the kind, so entry 0 is kind 5 and entry 3 is kind 8; the loop below
    // relies on this order. In the kind 6 entry the bound 999 in Sostituisci has to equal the one
    // in the second Dec.
    const Estrazioni perTipo[] = {
        Unisci({Dec(1, 10, 999), Dec(1, 10, 999)}),
        Unisci({Dec(1, 10, 999), Dec(1, 10, 999), Sostituisci(0, 1, 999)}),
        Unisci({Misto(0, 1, 10), Misto(0, 1, 10)}),
        Unisci({Misto(0, 1, 10), Misto(0, 1, 10), Misto(0, 1, 10)}),
    };
    for (int tipo = 5; tipo <= 8; ++tipo) {
        // Three exercises on the sheet, hence the same script three times over.
        Banco banco(Generatori(kAddizioni), tipo, 3, 1,
                    Unisci({perTipo[tipo - 5], perTipo[tipo - 5], perTipo[tipo - 5]}));
        banco.Genera();
        EXPECT_EQ(test::Scomponi(banco.testi.scheda).messaggio, "ESEGUI LE ADDIZIONI") << tipo;
        EXPECT_EQ(test::Scomponi(banco.testi.correzione).messaggio, "ESEGUI LE ADDIZIONI") << tipo;
        EXPECT_EQ(banco.caso.Rimaste(), 0u) << tipo;
    }
}

// The fixture holds no state. It gives the four tables of cases below one shared test body, and
// the prefixes Tipo5 to Tipo8 tell in a failure which kind broke.
class CelleAddendi : public testing::TestWithParam<CasoCella> {};

TEST_P(CelleAddendi, WritesTheAdditionAndItsSum) {
    test::VerificaCella(Generatori(kAddizioni), GetParam());
}

// Dec(n, d, max) stands for n divided by d. Kind 5 then divides a whole result by 10, a single
// time: 50/10 is 5 and becomes 0,5, while 100/10 is 10 and becomes 1, which stays whole. Operands
// are padded on the left to four characters, so 0,5 gets one space and 999,9 none; sums get no
// padding. SevenTenthsPlusTenth guards the exactness of the sum, since 0.7 + 0.1 in binary
// floating point falls just short of 0.8.
INSTANTIATE_TEST_SUITE_P(
    Tipo5, CelleAddendi,
    testing::Values(
        CasoCella{"HalvesMakeAWholeSum", 5, Unisci({Dec(5, 10, 999), Dec(5, 10, 999)}),
                  " 0,5 +  0,5 = ___ ", " 0,5 +  0,5 = 1"},
        CasoCella{"LargestOperandsGroupTheSum", 5,
                  Unisci({Dec(9999, 10, 9999), Dec(9999, 10, 9999)}), "999,9 + 999,9 = ___ ",
                  "999,9 + 999,9 = 1.999,8"},
        CasoCella{"SmallestOperands", 5, Unisci({Dec(1, 1000, 999), Dec(1, 1000, 9999)}),
                  "0,001 + 0,001 = ___ ", "0,001 + 0,001 = 0,002"},
        // A whole draw is divided by 10, once.
        CasoCella{"WholeXFiveBecomesHalf", 5, Unisci({Dec(50, 10, 999), Dec(1, 1000, 999)}),
                  " 0,5 + 0,001 = ___ ", " 0,5 + 0,001 = 0,501"},
        CasoCella{"WholeY999Becomes99_9", 5, Unisci({Dec(9999, 10, 9999), Dec(9990, 10, 9999)}),
                  "999,9 + 99,9 = ___ ", "999,9 + 99,9 = 1.099,8"},
        CasoCella{"WholeThousandthsBecomeATenth", 5,
                  Unisci({Dec(1000, 1000, 9999), Dec(2, 10, 999)}), " 0,1 +  0,2 = ___ ",
                  " 0,1 +  0,2 = 0,3"},
        CasoCella{"TenStaysWholeAsOne", 5, Unisci({Dec(100, 10, 999), Dec(2, 10, 999)}),
                  "   1 +  0,2 = ___ ", "   1 +  0,2 = 1,2"},
        CasoCella{"NineHundredNinetyBecomesNinetyNine", 5,
                  Unisci({Dec(9900, 10, 9999), Dec(9900, 100, 9999)}), "  99 +  9,9 = ___ ",
                  "  99 +  9,9 = 108,9"},
        CasoCella{"BothWholeStayWholeSumWhole", 5, Unisci({Dec(100, 10, 999), Dec(9900, 10, 9999)}),
                  "   1 +   99 = ___ ", "   1 +   99 = 100"},
        CasoCella{"OnlyYWhole", 5, Unisci({Dec(125, 10, 999), Dec(70, 10, 999)}),
                  "12,5 +  0,7 = ___ ", "12,5 +  0,7 = 13,2"},
        CasoCella{"SevenTenthsPlusTenth", 5, Unisci({Dec(7, 10, 999), Dec(1, 10, 9999)}),
                  " 0,7 +  0,1 = ___ ", " 0,7 +  0,1 = 0,8"},
        CasoCella{"ThreeDecimalsToWhole", 5, Unisci({Dec(1, 1000, 999), Dec(999, 1000, 999)}),
                  "0,001 + 0,999 = ___ ", "0,001 + 0,999 = 1"},
        CasoCella{"ThreeDecimalSum", 5, Unisci({Dec(5, 1000, 999), Dec(12, 100, 999)}),
                  "0,005 + 0,12 = ___ ", "0,005 + 0,12 = 0,125"}),
    NomeCaso);

// All three parts of the script are consumed even though one decimal operand is then replaced, so
// the discarded Dec must still be listed. In Face0ReplacesXLargest the 0,5 drawn for X disappears
// and 9.998 takes its place. Unlike kind 5, a whole decimal draw isn't divided again: 50/10 stays
// 5. The whole number may be 0, and 9998 is the largest one tried under the bound 9999.
INSTANTIATE_TEST_SUITE_P(
    Tipo6, CelleAddendi,
    testing::Values(
        CasoCella{"Face0ReplacesXLargest", 6,
                  Unisci({Dec(5, 10, 999), Dec(9999, 10, 9999), Sostituisci(0, 9998, 9999)}),
                  "9.998 + 999,9 = ___ ", "9.998 + 999,9 = 10.997,9"},
        CasoCella{"Face1ReplacesY", 6,
                  Unisci({Dec(125, 10, 999), Dec(3, 10, 9999), Sostituisci(1, 1234, 9999)}),
                  "12,5 + 1.234 = ___ ", "12,5 + 1.234 = 1.246,5"},
        // The whole number's bound is the Massimo of Y's draw, even when X is replaced.
        CasoCella{"RangeFollowsYSmallWhenXReplaced", 6,
                  Unisci({Dec(9999, 10, 9999), Dec(7, 10, 999), Sostituisci(0, 998, 999)}),
                  " 998 +  0,7 = ___ ", " 998 +  0,7 = 998,7"},
        CasoCella{"RangeFollowsYLargeWhenXReplaced", 6,
                  Unisci({Dec(1, 10, 999), Dec(1, 10, 9999), Sostituisci(0, 9998, 9999)}),
                  "9.998 +  0,1 = ___ ", "9.998 +  0,1 = 9.998,1"},
        CasoCella{"RangeFollowsYSmallWhenYReplaced", 6,
                  Unisci({Dec(9999, 10, 9999), Dec(7, 10, 999), Sostituisci(1, 998, 999)}),
                  "999,9 +  998 = ___ ", "999,9 +  998 = 1.997,9"},
        CasoCella{"ZeroIsPadded", 6,
                  Unisci({Dec(3, 10, 999), Dec(125, 10, 999), Sostituisci(0, 0, 999)}),
                  "   0 + 12,5 = ___ ", "   0 + 12,5 = 12,5"},
        CasoCella{"WholeDecimalDrawHasNoComma", 6,
                  Unisci({Dec(50, 10, 999), Dec(3, 10, 999), Sostituisci(1, 7, 999)}),
                  "   5 +    7 = ___ ", "   5 +    7 = 12"},
        CasoCella{"ThousandIsGrouped", 6,
                  Unisci({Dec(25, 100, 999), Dec(3, 10, 9999), Sostituisci(1, 1000, 9999)}),
                  "0,25 + 1.000 = ___ ", "0,25 + 1.000 = 1.000,25"},
        CasoCella{"ThreeDecimalsKept", 6,
                  Unisci({Dec(3, 10, 999), Dec(1, 1000, 9999), Sostituisci(0, 9998, 9999)}),
                  "9.998 + 0,001 = ___ ", "9.998 + 0,001 = 9.998,001"}),
    NomeCaso);

// Each operand picks its own sort, so whole and decimal numbers can stand in either position, or
// twice. As in kind 6, a decimal draw that comes out whole is left alone: 50/10 gives 5.
// TenthPlusTwoTenths expects exactly 0,3, which binary floating point would miss by a tiny amount,
// and ThreeDecimalsToWhole expects 1 with no comma or trailing zeros.
INSTANTIATE_TEST_SUITE_P(
    Tipo7, CelleAddendi,
    testing::Values(
        CasoCella{"TwoLargestWholes", 7, Unisci({MistoIntero(9998), MistoIntero(9998)}),
                  "9.998 + 9.998 = ___ ", "9.998 + 9.998 = 19.996"},
        CasoCella{"LargestWholePlusLargestDecimal", 7,
                  Unisci({MistoIntero(9998), Misto(1, 9999, 10)}), "9.998 + 999,9 = ___ ",
                  "9.998 + 999,9 = 10.997,9"},
        // Face 0 draws under 999, face 1 under 9999: the same top draws give 99,9 and 999,9.
        CasoCella{"SmallAndLargeRanges", 7, Unisci({Misto(0, 999, 10), Misto(1, 9999, 10)}),
                  "99,9 + 999,9 = ___ ", "99,9 + 999,9 = 1.099,8"},
        CasoCella{"ZeroPlusSmallest", 7, Unisci({MistoIntero(0), Misto(0, 1, 1000)}),
                  "   0 + 0,001 = ___ ", "   0 + 0,001 = 0,001"},
        CasoCella{"WholeDecimalDrawPlusWhole", 7, Unisci({Misto(1, 50, 10), MistoIntero(7)}),
                  "   5 +    7 = ___ ", "   5 +    7 = 12"},
        CasoCella{"TenthPlusTwoTenths", 7, Unisci({Misto(0, 1, 10), Misto(1, 2, 10)}),
                  " 0,1 +  0,2 = ___ ", " 0,1 +  0,2 = 0,3"},
        CasoCella{"ThreeDecimalsToWhole", 7, Unisci({Misto(1, 999, 1000), Misto(0, 1, 1000)}),
                  "0,999 + 0,001 = ___ ", "0,999 + 0,001 = 1"}),
    NomeCaso);

// The same operands as in kind 7, three at a time. OneOfEachSort covers the three faces in one
// exercise: 12,5 from the small range, 999,9 from the large one and the whole 1.234, which add up
// to 2.246,4. ThreeZeros shows that zero operands are accepted and that the sum is still printed,
// as a plain 0.
INSTANTIATE_TEST_SUITE_P(
    Tipo8, CelleAddendi,
    testing::Values(CasoCella{"ThreeLargestWholes", 8,
                              Unisci({MistoIntero(9998), MistoIntero(9998), MistoIntero(9998)}),
                              "9.998 + 9.998 + 9.998 = ___ ", "9.998 + 9.998 + 9.998 = 29.994"},
                    CasoCella{"OneOfEachSort", 8,
                              Unisci({Misto(0, 125, 10), Misto(1, 9999, 10), MistoIntero(1234)}),
                              "12,5 + 999,9 + 1.234 = ___ ", "12,5 + 999,9 + 1.234 = 2.246,4"},
                    CasoCella{"TenthsMakeAWhole", 8,
                              Unisci({Misto(0, 1, 10), Misto(0, 2, 10), Misto(1, 7, 10)}),
                              " 0,1 +  0,2 +  0,7 = ___ ", " 0,1 +  0,2 +  0,7 = 1"},
                    CasoCella{"ThreeZeros", 8,
                              Unisci({MistoIntero(0), MistoIntero(0), MistoIntero(0)}),
                              "   0 +    0 +    0 = ___ ", "   0 +    0 +    0 = 0"},
                    CasoCella{"ThreeDecimalsEach", 8,
                              Unisci({Misto(0, 1, 1000), Misto(1, 2, 1000), Misto(0, 3, 1000)}),
                              "0,001 + 0,002 + 0,003 = ___ ", "0,001 + 0,002 + 0,003 = 0,006"}),
    NomeCaso);

// Per exercise: kind 5 six draws, kind 6 eight; kinds 7 and 8 three per operand and one more
// for a whole operand, whose NumeroCasuale is still drawn.
TEST(AggiuntaAddendi, DrawsPerExercise) {
    struct Caso {
        const char* nome;
        int tipo;
        Estrazioni esercizio;
        // The number of draws one exercise should take, written by hand so that it checks the
        // script as well as the generator.
        std::size_t attese;
    };
    const Caso casi[] = {
        {"Kind5", 5, Unisci({Dec(1, 10, 999), Dec(1, 10, 9999)}), 6},
        {"Kind6ReplacingX", 6, Unisci({Dec(1, 10, 999), Dec(1, 10, 9999), Sostituisci(0, 5, 9999)}),
         8},
        {"Kind6ReplacingY", 6, Unisci({Dec(1, 10, 999), Dec(1, 10, 999), Sostituisci(1, 5, 999)}),
         8},
        {"Kind7TwoDecimals", 7, Unisci({Misto(0, 1, 10), Misto(1, 1, 10)}), 6},
        {"Kind7WholeFirst", 7, Unisci({MistoIntero(5), Misto(0, 1, 10)}), 7},
        {"Kind7WholeSecond", 7, Unisci({Misto(1, 1, 10), MistoIntero(5)}), 7},
        {"Kind7TwoWholes", 7, Unisci({MistoIntero(5), MistoIntero(6)}), 8},
        {"Kind8ThreeDecimals", 8, Unisci({Misto(0, 1, 10), Misto(1, 1, 10), Misto(0, 1, 10)}), 9},
        {"Kind8OneWhole", 8, Unisci({Misto(0, 1, 10), MistoIntero(3), Misto(1, 1, 10)}), 10},
        {"Kind8ThreeWholes", 8, Unisci({MistoIntero(1), MistoIntero(2), MistoIntero(3)}), 12},
    };
    for (const Caso& caso : casi) {
        // Checks the script's own length first, so that a mistake in the helpers is reported as
        // such and not blamed on the generator; ASSERT ends the test here because the later counts
        // would mean nothing.
        ASSERT_EQ(caso.esercizio.size(), caso.attese) << caso.nome << ": script";
        Banco banco(Generatori(kAddizioni), caso.tipo, 3, 2);
        // The sheet is 3 by 2, so six copies of the script are queued, one per exercise.
        for (int i = 0; i < 6; ++i) banco.caso.Aggiungi(caso.esercizio);
        banco.Genera();
        // With 10 draws for Kind8OneWhole the total must be 60. Counting over six exercises also
        // shows that no draw is made once per sheet or carried over from one exercise to the next.
        EXPECT_EQ(banco.caso.Estratte(), 6 * caso.attese) << caso.nome;
        EXPECT_EQ(banco.caso.Rimaste(), 0u) << caso.nome;
    }
}

// The draws of a whole operand's NumeroCasuale leave no trace in the exercise.
TEST(AggiuntaAddendi, WholeOperandDiscardsItsDecimalDraw) {
    // Tries a small, a middle and a large value for the draw that is thrown away.
    for (std::int64_t k : {1, 5000, 9999}) {
        // Spelled out by hand so that the discarded draw can vary: face 2 of 3 picks a whole
        // operand, the Casuale draws are ignored, and the last one gives 42. If the generator used
        // k by mistake, the first operand would change with it; if it skipped those draws, the
        // script would fall out of step.
        const Estrazioni intero =
            Unisci({{test::Faccia(2, 3)}, test::Casuale(k, 10, 9999), {test::Faccia(42, 9999)}});
        const Cella cella =
            test::UnaCella(Generatori(kAddizioni), 7, Unisci({intero, Misto(0, 1, 10)}));
        // 42 plus 0,1 must give 42,1 whatever k is.
        EXPECT_EQ(cella.correzione, "  42 +  0,1 = 42,1") << k;
    }
}

TEST(AggiuntaAddendi, NoKindBeyondEight) {
    // Eight generators, one for each Tipo from 1 to 8; a null entry would leave a kind without
    // exercises.
    EXPECT_EQ(Generatori(kAddizioni).size(), 8u);
    for (const Generatore g : Generatori(kAddizioni)) EXPECT_NE(g, nullptr);
    Banco banco(Generatori(kAddizioni), 9, 3, 1);
    // The old text is put there on purpose: only if Genera clears both sheets for the unknown kind
    // 9 can they be empty afterwards. Starting from empty strings, the test would pass even if
    // Genera did nothing.
    banco.testi = {"vecchia", "vecchia"};
    banco.Genera();
    EXPECT_TRUE(banco.testi.scheda.empty());
    EXPECT_TRUE(banco.testi.correzione.empty());
}

}  // namespace
}  // namespace schede::test
