// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 1 to 4: a random decimal plus a constant unit, tenth or hundredth.

#include <gtest/gtest.h>

#include <string>

#include "engine/exercises/finestre.h"
#include "tests/support/operandi.h"

namespace schede::test {
namespace {

// Scripted draws go into a Banco, Genera writes both texts, and the tests compare them character
// by character, blanks included. Dec(k, scala, massimo) fixes an operand as k / scala, and for
// kind 4 a Costante draw has to follow each operand. These two separators stand after a worksheet
// cell and a correction cell: the correction's is one shorter because its cell ends with two
// blanks instead of one.
const std::string s13 = test::Spazi(13);
const std::string s12 = test::Spazi(12);

TEST(AggiuntaCostante, TenthExampleRowWithTwoColumns) {
    // Kind 2, one row, two columns: the draws give 125 / 10 = 12,5 and 9 / 10 = 0,9.
    Banco banco(Generatori(kAddizioni), 2, 1, 2, Unisci({Dec(125, 10, 999), Dec(9, 10, 9999)}));
    banco.Genera();
    // The whole text is compared here, so the heading, the row's left margin and the closing blank
    // line are covered too; the tests that go through Scomponi look at single parts.
    EXPECT_EQ(banco.testi.scheda, test::Intestazione("AGGIUNGI SEMPRE UN DECIMO") +
                                      "    12,5 + 0,1 = ___ " + s13 + " 0,9 + 0,1 = ___ " + s13 +
                                      "\r\n\r\n");
    // Operand and result are padded to four characters: 0,9 gets one blank and the sum 1 gets
    // three.
    EXPECT_EQ(banco.testi.correzione, test::Intestazione("AGGIUNGI SEMPRE UN DECIMO") +
                                          "    12,5 + 0,1 = 12,6  " + s12 + " 0,9 + 0,1 =    1  " +
                                          s12 + "\r\n\r\n");
    // Nothing scripted is left over, so the two exercises took exactly the draws written for them.
    EXPECT_EQ(banco.caso.Rimaste(), 0u);
}

TEST(AggiuntaCostante, InstructionLines) {
    const char* attese[] = {"AGGIUNGI SEMPRE UN'UNITA'", "AGGIUNGI SEMPRE UN DECIMO",
                            "AGGIUNGI SEMPRE UN CENTESIMO", "ESEGUI LE ADDIZIONI"};
    for (int tipo = 1; tipo <= 4; ++tipo) {
        // Three rows by one column make three exercises, which is why the loop below scripts three
        // operands.
        Banco banco(Generatori(kAddizioni), tipo, 3, 1);
        for (int i = 0; i < 3; ++i) {
            banco.caso.Aggiungi(Dec(1, 10, 999));
            // Kind 4 throws its die after every operand; left out, the next operand's draws would
            // be out of step.
            if (tipo == 4) banco.caso.Aggiungi(Costante(0));
        }
        banco.Genera();
        EXPECT_EQ(test::Scomponi(banco.testi.scheda).messaggio, attese[tipo - 1]) << tipo;
        EXPECT_EQ(test::Scomponi(banco.testi.correzione).messaggio, attese[tipo - 1]) << tipo;
        // The instruction is also kept in the state, and has to be the same as in both texts.
        EXPECT_EQ(banco.stato.Messaggio, attese[tipo - 1]) << tipo;
    }
}

class CelleCostante : public testing::TestWithParam<CasoCella> {};

// Each case is a single exercise: its name, its kind, the scripted draws, then the expected
// worksheet and correction cells without the separator that follows them in a row.
TEST_P(CelleCostante, WritesTheExerciseAndItsResult) {
    test::VerificaCella(Generatori(kAddizioni), GetParam());
}

// Expected texts follow from k / scala and the four-character padding: Dec(500, 100, 9999) is 5,
// written with three blanks in front, and 5 + 0,1 = 5,1 gets one. A text of five characters, such
// as 0,001 or 999,9, gets none. The third argument of Dec has to be 999 or 9999, since it also
// decides the face of the range die.
INSTANTIATE_TEST_SUITE_P(
    Casi, CelleCostante,
    testing::Values(
        // The smallest operand, 0,001: five characters, nothing in front.
        CasoCella{"SmallestPlusUnit", 1, Dec(1, 1000, 999), "0,001 + 1 = ___ ",
                  "0,001 + 1 = 1,001  "},
        CasoCella{"SmallestPlusTenth", 2, Dec(1, 1000, 9999), "0,001 + 0,1 = ___ ",
                  "0,001 + 0,1 = 0,101  "},
        CasoCella{"SmallestPlusHundredth", 3, Dec(1, 1000, 999), "0,001 + 0,01 = ___ ",
                  "0,001 + 0,01 = 0,011  "},
        // The largest operand, 999,9 under Massimo 9999; no thousands separator anywhere.
        CasoCella{"LargestPlusUnit", 1, Dec(9999, 10, 9999), "999,9 + 1 = ___ ",
                  "999,9 + 1 = 1000,9  "},
        CasoCella{"LargestPlusTenthIsWhole", 2, Dec(9999, 10, 9999), "999,9 + 0,1 = ___ ",
                  "999,9 + 0,1 = 1000  "},
        CasoCella{"LargestPlusHundredth", 3, Dec(9999, 10, 9999), "999,9 + 0,01 = ___ ",
                  "999,9 + 0,01 = 999,91  "},
        CasoCella{"LargestHundredthsPlusHundredth", 3, Dec(9999, 100, 9999), "99,99 + 0,01 = ___ ",
                  "99,99 + 0,01 =  100  "},
        // Under Massimo 999 the same top draw gives 99,9, not 999,4.
        CasoCella{"SmallRangeTopsAt99_9", 2, Dec(999, 10, 999), "99,9 + 0,1 = ___ ",
                  "99,9 + 0,1 =  100  "},
        // Whole operands take the whole mask and are padded.
        CasoCella{"WholeOperandPlusUnit", 1, Dec(50, 10, 999), "   5 + 1 = ___ ",
                  "   5 + 1 =    6  "},
        CasoCella{"WholeOperandPlusTenth", 2, Dec(500, 100, 9999), "   5 + 0,1 = ___ ",
                  "   5 + 0,1 =  5,1  "},
        CasoCella{"WholeThousandthsOperand", 3, Dec(1000, 1000, 9999), "   1 + 0,01 = ___ ",
                  "   1 + 0,01 = 1,01  "},
        CasoCella{"WholeOperandReachesAThousand", 1, Dec(9990, 10, 9999), " 999 + 1 = ___ ",
                  " 999 + 1 = 1000  "},
        // Sums reaching a whole number.
        CasoCella{"NineTenthsPlusTenth", 2, Dec(9, 10, 999), " 0,9 + 0,1 = ___ ",
                  " 0,9 + 0,1 =    1  "},
        CasoCella{"NinetyNineHundredthsPlusHundredth", 3, Dec(99, 100, 999), "0,99 + 0,01 = ___ ",
                  "0,99 + 0,01 =    1  "},
        CasoCella{"NineNinetyNinePlusHundredth", 3, Dec(999, 100, 999), "9,99 + 0,01 = ___ ",
                  "9,99 + 0,01 =   10  "},
        // Exact decimals: no floating-point residue, all three decimals shown.
        CasoCella{"TwoTenthsPlusTenth", 2, Dec(2, 10, 999), " 0,2 + 0,1 = ___ ",
                  " 0,2 + 0,1 =  0,3  "},
        CasoCella{"ThreeDecimalsPlusHundredth", 3, Dec(999, 1000, 999), "0,999 + 0,01 = ___ ",
                  "0,999 + 0,01 = 1,009  "},
        CasoCella{"ThreeDecimalsPlusTenth", 2, Dec(5, 1000, 9999), "0,005 + 0,1 = ___ ",
                  "0,005 + 0,1 = 0,105  "},
        // Kind 4: the die after the operand picks the constant.
        CasoCella{"MixedFace0IsUnit", 4, Unisci({Dec(125, 10, 999), Costante(0)}),
                  "12,5 + 1 = ___ ", "12,5 + 1 = 13,5  "},
        CasoCella{"MixedFace1IsTenth", 4, Unisci({Dec(125, 10, 999), Costante(1)}),
                  "12,5 + 0,1 = ___ ", "12,5 + 0,1 = 12,6  "},
        CasoCella{"MixedFace2IsHundredth", 4, Unisci({Dec(125, 10, 999), Costante(2)}),
                  "12,5 + 0,01 = ___ ", "12,5 + 0,01 = 12,51  "},
        CasoCella{"MixedLargestPlusTenth", 4, Unisci({Dec(9999, 10, 9999), Costante(1)}),
                  "999,9 + 0,1 = ___ ", "999,9 + 0,1 = 1000  "}),
    NomeCaso);

// The same operand three times with the faces 2, 0 and 1: only the constant changes, so a die read
// in the wrong place or a constant kept from the previous cell shows at once.
TEST(AggiuntaCostante, MixedConstantsWithinOneRow) {
    Banco banco(Generatori(kAddizioni), 4, 1, 3,
                Unisci({Dec(7, 10, 999), Costante(2), Dec(7, 10, 999), Costante(0), Dec(7, 10, 999),
                        Costante(1)}));
    banco.Genera();
    EXPECT_EQ(test::Scomponi(banco.testi.scheda).righe.at(0),
              " 0,7 + 0,01 = ___ " + s13 + " 0,7 + 1 = ___ " + s13 + " 0,7 + 0,1 = ___ " + s13);
    EXPECT_EQ(
        test::Scomponi(banco.testi.correzione).righe.at(0),
        " 0,7 + 0,01 = 0,71  " + s12 + " 0,7 + 1 =  1,7  " + s12 + " 0,7 + 0,1 =  0,8  " + s12);
}

// The separator belongs to every cell, the last of a row included; with one column it therefore
// closes each row.
TEST(AggiuntaCostante, OneColumnRowsEndWithTheirSeparator) {
    Banco banco(Generatori(kAddizioni), 1, 3, 1,
                Unisci({Dec(1, 10, 999), Dec(2, 10, 999), Dec(3, 10, 999)}));
    banco.Genera();
    const test::TestoScheda scheda = test::Scomponi(banco.testi.scheda);
    const test::TestoScheda correzione = test::Scomponi(banco.testi.correzione);
    // Both sizes are asserted before the third row is read by index.
    ASSERT_EQ(scheda.righe.size(), 3u);
    ASSERT_EQ(correzione.righe.size(), 3u);
    EXPECT_EQ(scheda.righe[2], " 0,3 + 1 = ___ " + s13);
    EXPECT_EQ(correzione.righe[2], " 0,3 + 1 =  1,3  " + s12);
}

// The range die comes first, then NumeroCasuale; kind 4's constant die last.
TEST(AggiuntaCostante, DrawsPerExerciseInOrder) {
    struct Caso {
        int tipo;
        std::size_t perEsercizio;
    };
    // Six exercises a sheet: 6 x 3 = 18 draws for kinds 1 to 3 and 6 x 4 = 24 for kind 4.
    for (const Caso caso : {Caso{1, 3}, Caso{2, 3}, Caso{3, 3}, Caso{4, 4}}) {
        Banco banco(Generatori(kAddizioni), caso.tipo, 3, 2);
        // The script has to cover all 3 x 2 cells, operand first and constant die second.
        for (int i = 0; i < 6; ++i) {
            banco.caso.Aggiungi(Dec(125, 10, 9999));
            if (caso.tipo == 4) banco.caso.Aggiungi(Costante(1));
        }
        banco.Genera();
        // The two counts complete each other: Estratte gives the draws taken, Rimaste shows that
        // none of the script was skipped.
        EXPECT_EQ(banco.caso.Estratte(), 6 * caso.perEsercizio) << "kind " << caso.tipo;
        EXPECT_EQ(banco.caso.Rimaste(), 0u) << "kind " << caso.tipo;
        // The range die was scripted on its 9999 face for every operand, and the state still holds
        // that limit after the sheet.
        EXPECT_EQ(banco.stato.Massimo, 9999) << "kind " << caso.tipo;
    }
}

}  // namespace
}  // namespace schede::test
