// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 9 and 10: the complement of a fraction to the unit, or of a number to the next unit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/exercises/finestre.h"
#include "engine/exercises/subtractions/sottrazioni.h"
#include "tests/subtractions/banco_sottrazioni.h"
#include "tests/support/banco.h"
#include "tests/support/sorgente_scriptata.h"

namespace schede::test {
namespace {

// The die of 4 on face 0, then d tenths.
std::vector<double> Decimi(std::int64_t d) { return {Faccia(0, 4), Faccia(d - 1, 9)}; }
// The die of 4 on face 1, 2 or 3, then c hundredths.
std::vector<double> Centesimi(std::int64_t c, std::int64_t faccia = 1) {
    // `c` runs from 1 to 99 and sits on face c - 1 of its die: 7 becomes face 6 of 99 and is
    // written 0,07. `faccia` must be 1, 2 or 3, because face 0 selects tenths.
    return {Faccia(faccia, 4), Faccia(c - 1, 99)};
}
// The whole part of kind 10, from 0 to 10. It is drawn after the fraction, so it goes second in
// each Unisci.
std::vector<double> Intero(std::int64_t w) { return {Faccia(w, 11)}; }

// Two cells in one row: the four leading spaces appear once, while the separator follows each
// cell. The first cell draws 7 hundredths and then 3, giving 3,07, complement 0,93 and target 4.
TEST(CompletaUnita, ExampleOfKindTen) {
    SorgenteScriptata caso(Unisci({Centesimi(7), Intero(3), Decimi(5), Intero(0)}));
    const Scheda testi = SchedaSottrazioni(caso, 10, 1, 2);
    const std::string s13 = Spazi(13), s12 = Spazi(12);
    const std::string intestazione = Intestazione("COMPLETA ALL'UNITA' SUCCESSIVA");
    EXPECT_EQ(testi.scheda, intestazione + "    3,07 + ________ = ________" + s13 +
                                "0,5 + ________ = ________" + s13 + "\r\n\r\n");
    EXPECT_EQ(testi.correzione,
              intestazione + "    3,07 + 0,93 = 4" + s12 + "0,5 + 0,5 = 1" + s12 + "\r\n\r\n");
    EXPECT_EQ(caso.Rimaste(), 0u);
}

// Kind 9 takes no whole-part draw, and its worksheet already shows the target 1, where kind 10
// leaves a second blank.
TEST(CompletaUnita, InstructionLineOfKindNine) {
    SorgenteScriptata caso(Decimi(5));
    const Scheda testi = SchedaSottrazioni(caso, 9, 1, 1);
    EXPECT_EQ(testi.scheda, Intestazione("COMPLETA L'UNITA'") + "    0,5 + ________ = 1" +
                                Spazi(13) + "\r\n\r\n");
}

// Both ends of each die are here, and faces 1, 2 and 3 all have to give hundredths. Fifty
// hundredths must come out as 0,5, without a trailing zero. In K10_WholePartTen 99 hundredths and
// 10 make 10,99, so the complement is 0,01 and the target 11.
const std::vector<CasoCella> kCasi = {
    {"K9_SmallestHundredth", 9, Centesimi(1), "0,01 + ________ = 1", "0,01 + 0,99 = 1"},
    {"K9_LargestHundredth", 9, Centesimi(99, 3), "0,99 + ________ = 1", "0,99 + 0,01 = 1"},
    {"K9_SmallestTenth", 9, Decimi(1), "0,1 + ________ = 1", "0,1 + 0,9 = 1"},
    {"K9_LargestTenth", 9, Decimi(9), "0,9 + ________ = 1", "0,9 + 0,1 = 1"},
    {"K9_SevenHundredths", 9, Centesimi(7, 2), "0,07 + ________ = 1", "0,07 + 0,93 = 1"},
    {"K9_ThreeTenths", 9, Decimi(3), "0,3 + ________ = 1", "0,3 + 0,7 = 1"},
    {"K9_FiftyHundredthsIsAHalf", 9, Centesimi(50, 2), "0,5 + ________ = 1", "0,5 + 0,5 = 1"},
    {"K9_QuarterHundredths", 9, Centesimi(25, 3), "0,25 + ________ = 1", "0,25 + 0,75 = 1"},
    {"K10_WholePartZero", 10, Unisci({Centesimi(75), Intero(0)}), "0,75 + ________ = ________",
     "0,75 + 0,25 = 1"},
    {"K10_WholePartTen", 10, Unisci({Centesimi(99), Intero(10)}), "10,99 + ________ = ________",
     "10,99 + 0,01 = 11"},
    {"K10_WholePartTenTenths", 10, Unisci({Decimi(5), Intero(10)}), "10,5 + ________ = ________",
     "10,5 + 0,5 = 11"},
    {"K10_SmallestTenth", 10, Unisci({Decimi(1), Intero(5)}), "5,1 + ________ = ________",
     "5,1 + 0,9 = 6"},
    {"K10_SmallestHundredth", 10, Unisci({Centesimi(1, 3), Intero(9)}),
     "9,01 + ________ = ________", "9,01 + 0,99 = 10"},
};

class CellaCompletaUnita : public testing::TestWithParam<CasoCella> {};

TEST_P(CellaCompletaUnita, WritesBothCellsFromExactlyItsDraws) {
    VerificaCella(Generatori(kSottrazioni), GetParam());
}

// The names that NomeCaso gives must be unique in the suite, and googletest accepts only letters,
// digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(Casi, CellaCompletaUnita, testing::ValuesIn(kCasi), NomeCaso);

// Kind 9 spends two draws a cell and kind 10 three, so the two sheets use up 16 and 15 draws for
// their 8 and 5 cases.
TEST(CompletaUnita, CellsInARowDrawOnlyTheirOwn) { VerificaSequenzePerTipo(kCasi, 9, 10); }

}  // namespace
}  // namespace schede::test
