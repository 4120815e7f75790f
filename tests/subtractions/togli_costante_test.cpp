// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 1 to 4: a drawn number plus one, minus one unit, one tenth or one hundredth.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/exercises/finestre.h"
#include "engine/exercises/subtractions/sottrazioni.h"
#include "tests/subtractions/banco_sottrazioni.h"
#include "tests/support/banco.h"
#include "tests/support/operandi.h"
#include "tests/support/sorgente_scriptata.h"

namespace schede::test {
namespace {

// Checks the exercises that take a fixed amount (1, 0,1 or 0,01) away from a drawn number plus
// one. Scripted draws replace chance, so both texts can be compared character by character: the
// worksheet with its blank and the correction with its result. Two tests look at whole sheets and
// their instruction lines. The table of cases then feeds one-exercise sheets through
// VerificaCella, and the last test uses the same table for exercises that follow one another.
TEST(TogliCostante, ExampleOfKindOneRowOfTwo) {
    SorgenteScriptata caso(Unisci({Dec(45, 10, 999), Dec(25, 100, 999)}));
    const Scheda testi = SchedaSottrazioni(caso, 1, 1, 2);
    const std::string s13 = Spazi(13), s12 = Spazi(12);
    EXPECT_EQ(testi.scheda, Intestazione("TOGLI SEMPRE UN'UNITA'") + "     5,5 - 1 = ___ " + s13 +
                                "1,25 - 1 = ___ " + s13 + "\r\n\r\n");
    EXPECT_EQ(testi.correzione, Intestazione("TOGLI SEMPRE UN'UNITA'") + "     5,5 - 1 =  4,5  " +
                                    s12 + "1,25 - 1 = 0,25  " + s12 + "\r\n\r\n");
    EXPECT_EQ(caso.Rimaste(), 0u);
}

// The script is the same for the four kinds, but kinds 1 to 3 leave the die unread, so this test
// does not check that the draws are used up.
TEST(TogliCostante, InstructionLines) {
    const std::pair<int, const char*> righe[] = {{1, "TOGLI SEMPRE UN'UNITA'"},
                                                 {2, "TOGLI SEMPRE UN DECIMO"},
                                                 {3, "TOGLI SEMPRE UN CENTESIMO"},
                                                 {4, "ESEGUI LE SOTTRAZIONI"}};
    for (const auto& [tipo, messaggio] : righe) {
        SorgenteScriptata caso(Dec(45, 10, 999));
        caso.Aggiungi({Faccia(0, 3)});
        const Scheda testi = SchedaSottrazioni(caso, tipo, 1, 1);
        // Cutting the sheet to the header's length leaves the exercise out of the comparison. The
        // header ends with its blank line, so a longer instruction that merely starts the same way
        // still fails.
        EXPECT_EQ(testi.scheda.substr(0, Intestazione(messaggio).size()), Intestazione(messaggio))
            << "kind " << tipo;
    }
}

// Each row holds name, kind, draws, worksheet cell and correction cell. The draw is the minuend
// less one: Dec(45, 10, 999) is 4,5 and prints as 5,5. Minuend and result are padded in front to
// four characters, so 5,5 gets one space, 6 gets three and 1000,9 none, while the constant is not
// padded. The closing spaces, one after the blank and two after the result, belong to the cell.
// Names become test names, so they must be unique and made of letters, digits and underscores.
const std::vector<CasoCella> kCasi = {
    // Smallest drawn number, 0,001.
    {"Smallest_Unit", 1, Dec(1, 1000, 999), "1,001 - 1 = ___ ", "1,001 - 1 = 0,001  "},
    {"Smallest_Tenth", 2, Dec(1, 1000, 999), "1,001 - 0,1 = ___ ", "1,001 - 0,1 = 0,901  "},
    {"Smallest_Hundredth", 3, Dec(1, 1000, 999), "1,001 - 0,01 = ___ ", "1,001 - 0,01 = 0,991  "},
    // Largest drawn number, 999,9: no thousands point anywhere.
    {"Largest_Unit", 1, Dec(9999, 10, 9999), "1000,9 - 1 = ___ ", "1000,9 - 1 = 999,9  "},
    {"Largest_Tenth", 2, Dec(9999, 10, 9999), "1000,9 - 0,1 = ___ ", "1000,9 - 0,1 = 1000,8  "},
    {"Largest_Hundredth", 3, Dec(9999, 10, 9999), "1000,9 - 0,01 = ___ ",
     "1000,9 - 0,01 = 1000,89  "},
    {"LargestUnder999", 1, Dec(999, 10, 999), "100,9 - 1 = ___ ", "100,9 - 1 = 99,9  "},
    // Whole minuends take the whole mask.
    {"WholeMinuend_Unit", 1, Dec(50, 10, 999), "   6 - 1 = ___ ", "   6 - 1 =    5  "},
    {"WholeMinuend_Tenth", 2, Dec(50, 10, 999), "   6 - 0,1 = ___ ", "   6 - 0,1 =  5,9  "},
    {"WholeMinuend_Hundredth", 3, Dec(50, 10, 999), "   6 - 0,01 = ___ ", "   6 - 0,01 = 5,99  "},
    {"LargestWholeMinuend", 1, Dec(9990, 10, 9999), "1000 - 1 = ___ ", "1000 - 1 =  999  "},
    // Whole differences, exact in thousandths (as doubles several of these miss).
    {"WholeDifference_1_1", 2, Dec(1, 10, 999), " 1,1 - 0,1 = ___ ", " 1,1 - 0,1 =    1  "},
    {"WholeDifference_4_1", 2, Dec(31, 10, 999), " 4,1 - 0,1 = ___ ", " 4,1 - 0,1 =    4  "},
    {"WholeDifference_64_1", 2, Dec(631, 10, 999), "64,1 - 0,1 = ___ ", "64,1 - 0,1 =   64  "},
    {"WholeDifference_2_01", 3, Dec(101, 100, 999), "2,01 - 0,01 = ___ ", "2,01 - 0,01 =    2  "},
    {"WholeDifference_16_01", 3, Dec(1501, 100, 9999), "16,01 - 0,01 = ___ ",
     "16,01 - 0,01 =   16  "},
    {"WholeDifference_32_01", 3, Dec(3101, 100, 9999), "32,01 - 0,01 = ___ ",
     "32,01 - 0,01 =   32  "},
    {"WholeDifference_64_01", 3, Dec(6301, 100, 9999), "64,01 - 0,01 = ___ ",
     "64,01 - 0,01 =   64  "},
    // Three decimals stay three.
    {"ThreeDecimals_Hundredth", 3, Dec(5, 1000, 999), "1,005 - 0,01 = ___ ",
     "1,005 - 0,01 = 0,995  "},
    {"ThreeDecimals_Unit", 1, Dec(999, 1000, 999), "1,999 - 1 = ___ ", "1,999 - 1 = 0,999  "},
    {"UnitGivesBackTheDrawnNumber", 1, Dec(1, 10, 999), " 1,1 - 1 = ___ ", " 1,1 - 1 =  0,1  "},
    // Kind 4: the die after the minuend picks the constant.
    {"Mixed_Unit", 4, Unisci({Dec(45, 10, 999), {Faccia(0, 3)}}), " 5,5 - 1 = ___ ",
     " 5,5 - 1 =  4,5  "},
    {"Mixed_Tenth", 4, Unisci({Dec(45, 10, 999), {Faccia(1, 3)}}), " 5,5 - 0,1 = ___ ",
     " 5,5 - 0,1 =  5,4  "},
    {"Mixed_Hundredth", 4, Unisci({Dec(45, 10, 999), {Faccia(2, 3)}}), " 5,5 - 0,01 = ___ ",
     " 5,5 - 0,01 = 5,49  "},
    {"Mixed_WholeDifference", 4, Unisci({Dec(3101, 100, 9999), {Faccia(2, 3)}}),
     "32,01 - 0,01 = ___ ", "32,01 - 0,01 =   32  "},
};

// A suite name of its own is needed because GoogleTest does not let plain TEST cases and
// fixture-based ones share a suite.
class CellaTogliCostante : public testing::TestWithParam<CasoCella> {};

TEST_P(CellaTogliCostante, WritesBothCellsFromExactlyItsDraws) {
    VerificaCella(Generatori(kSottrazioni), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casi, CellaTogliCostante, testing::ValuesIn(kCasi), NomeCaso);

// With several exercises on a row, a cell that took one draw too many or too few would shift the
// numbers of the cells after it, which a one-exercise sheet shows less directly.
TEST(TogliCostante, CellsInARowDrawOnlyTheirOwn) { VerificaSequenzePerTipo(kCasi, 1, 4); }

}  // namespace
}  // namespace schede::test
