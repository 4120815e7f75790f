// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 5 to 8: one drawn number minus another, never below zero.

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

// Kind 6: the subtrahend draw under the minuend's whole part (any draw when that is 0).
std::vector<double> Sottraendo(std::int64_t s, std::int64_t parteIntera) {
    // The die has as many faces as the minuend's whole part, so `s` stays between 0 and
    // parteIntera - 1. With a whole part of 0 there is no face to name, but the draw is still
    // spent and needs a value in the script. When the subtrahend drawn is 0, the case must add one
    // more draw, a die of 5, for the raise.
    return {parteIntera == 0 ? 0.5 : Faccia(s, parteIntera)};
}

// Kind 7: the minuend, the scale die, then NumeroCasuale under M x 10, 100 or 1000.
std::vector<double> Kind7(std::int64_t m, std::int64_t faccia, std::int64_t k, std::int64_t scala) {
    // The bound has to match the one the generator works out from the minuend and the scale die,
    // since the same draw means another number under another bound. For m = 7 on face 1 it is 700;
    // for m = 0 it is 0 on every face.
    const std::int64_t massimo = m * (faccia == 0 ? 10 : faccia == 1 ? 100 : 1000);
    // The minuend comes from a die of 999 faces counted from 0, hence 0 to 998. It must be
    // scripted first, because the bound of the last number depends on it.
    return Unisci({{Faccia(m, 999), Faccia(faccia, 3)}, Casuale(k, scala, massimo)});
}

// 1275 over 100 gives 12,75, and the die of 12 on face 4 gives the subtrahend. As that is not 0,
// no raise is drawn. Operands are padded to four characters, which 12,75 already exceeds, while
// the difference is written without padding.
TEST(SottraiDueNumeri, ExampleOfKindSix) {
    SorgenteScriptata caso(Unisci({Dec(1275, 100, 9999), Sottraendo(4, 12)}));
    const Scheda testi = SchedaSottrazioni(caso, 6, 1, 1);
    EXPECT_EQ(testi.scheda, Intestazione("ESEGUI LE SOTTRAZIONI") + "    12,75 -    4 = ___ " +
                                Spazi(13) + "\r\n\r\n");
    EXPECT_EQ(testi.correzione, Intestazione("ESEGUI LE SOTTRAZIONI") + "    12,75 -    4 = 8,75" +
                                    Spazi(12) + "\r\n\r\n");
    EXPECT_EQ(caso.Rimaste(), 0u);
}

// In kind 5 a whole value is divided by ten, once: 50 over 10 is 5 and becomes 0,5, but 2500 over
// 10 is 250 and stops at 25. A raise in kind 6 adds 3 plus the face and sets the subtrahend to 3:
// 0,25 on face 4 becomes 7,25 - 3. In kind 7, 4321 over 10 is 432,1 and goes down through 43,21 to
// 4,321, which is not above 5. A raised decimal minuend is written 1006,9 without grouping, while
// its difference is 1.003,9.
const std::vector<CasoCella> kCasi = {
    // Kind 5: both always with the decimal mask.
    {"K5_TwoDecimals", 5, Unisci({Dec(125, 10, 999), Dec(25, 100, 999)}), "12,5 - 0,25 = ___ ",
     "12,5 - 0,25 = 12,25"},
    {"K5_Swap", 5, Unisci({Dec(25, 100, 999), Dec(125, 10, 999)}), "12,5 - 0,25 = ___ ",
     "12,5 - 0,25 = 12,25"},
    {"K5_Equal", 5, Unisci({Dec(35, 10, 999), Dec(35, 10, 999)}), " 3,5 -  3,5 = ___ ",
     " 3,5 -  3,5 = 0"},
    {"K5_WholeDifference", 5, Unisci({Dec(35, 10, 999), Dec(15, 10, 999)}), " 3,5 -  1,5 = ___ ",
     " 3,5 -  1,5 = 2"},
    {"K5_FiveBecomesHalf", 5, Unisci({Dec(50, 10, 999), Dec(25, 100, 999)}), " 0,5 - 0,25 = ___ ",
     " 0,5 - 0,25 = 0,25"},
    {"K5_TenBecomesOne", 5, Unisci({Dec(100, 10, 999), Dec(5, 10, 999)}), "   1 -  0,5 = ___ ",
     "   1 -  0,5 = 0,5"},
    {"K5_DividedOnceOnly", 5, Unisci({Dec(2500, 10, 9999), Dec(9900, 10, 9999)}),
     "  99 -   25 = ___ ", "  99 -   25 = 74"},
    {"K5_SmallestFromLargest", 5, Unisci({Dec(1, 1000, 999), Dec(9999, 10, 9999)}),
     "999,9 - 0,001 = ___ ", "999,9 - 0,001 = 999,899"},
    {"K5_Whole999BecomesTenths", 5, Unisci({Dec(9990, 10, 9999), Dec(1, 1000, 999)}),
     "99,9 - 0,001 = ___ ", "99,9 - 0,001 = 99,899"},
    // Kind 6: a whole subtrahend below the minuend's whole part, or the raise by 3 to 7.
    {"K6_BelowOneRaisedByThree", 6, Unisci({Dec(25, 100, 999), Sottraendo(0, 0), {Faccia(0, 5)}}),
     "3,25 -    3 = ___ ", "3,25 -    3 = 0,25"},
    {"K6_BelowOneRaisedBySeven", 6, Unisci({Dec(25, 100, 999), Sottraendo(0, 0), {Faccia(4, 5)}}),
     "7,25 -    3 = ___ ", "7,25 -    3 = 4,25"},
    {"K6_OneIsAlwaysRaised", 6, Unisci({Dec(10, 10, 999), Sottraendo(0, 1), {Faccia(2, 5)}}),
     "   6 -    3 = ___ ", "   6 -    3 = 3"},
    {"K6_ZeroDrawnIsRaised", 6, Unisci({Dec(1275, 100, 9999), Sottraendo(0, 12), {Faccia(1, 5)}}),
     "16,75 -    3 = ___ ", "16,75 -    3 = 13,75"},
    {"K6_WholeMinuend", 6, Unisci({Dec(50, 10, 999), Sottraendo(2, 5)}), "   5 -    2 = ___ ",
     "   5 -    2 = 3"},
    {"K6_RaiseLiftsDecimalAbove999", 6,
     Unisci({Dec(9999, 10, 9999), Sottraendo(0, 999), {Faccia(4, 5)}}), "1006,9 -    3 = ___ ",
     "1006,9 -    3 = 1.003,9"},
    {"K6_RaiseLiftsWholeAbove999", 6,
     Unisci({Dec(9990, 10, 9999), Sottraendo(0, 999), {Faccia(4, 5)}}), "1.006 -    3 = ___ ",
     "1.006 -    3 = 1.003"},
    {"K6_LargestSubtrahend", 6, Unisci({Dec(9990, 10, 9999), Sottraendo(998, 999)}),
     " 999 -  998 = ___ ", " 999 -  998 = 1"},
    {"K6_LargestMinuend", 6, Unisci({Dec(9999, 10, 9999), Sottraendo(998, 999)}),
     "999,9 -  998 = ___ ", "999,9 -  998 = 1,9"},
    // Kind 7: a whole minuend 0 to 998, the subtrahend shrunk by tens until not above it.
    {"K7_ZeroByTenths", 7, Kind7(0, 0, 1, 10), "   0 -    0 = ___ ", "   0 -    0 = 0"},
    {"K7_ZeroByHundredths", 7, Kind7(0, 1, 1, 100), "   0 -    0 = ___ ", "   0 -    0 = 0"},
    {"K7_ZeroByThousandths", 7, Kind7(0, 2, 1, 1000), "   0 -    0 = ___ ", "   0 -    0 = 0"},
    {"K7_LargestShrunkToEqual", 7, Kind7(998, 2, 998000, 10), " 998 -  998 = ___ ",
     " 998 -  998 = 0"},
    {"K7_LargestMinusSmallest", 7, Kind7(998, 0, 1, 1000), " 998 - 0,001 = ___ ",
     " 998 - 0,001 = 997,999"},
    {"K7_ShrunkThreeTimes", 7, Kind7(5, 2, 4321, 10), "   5 - 4,321 = ___ ",
     "   5 - 4,321 = 0,679"},
    {"K7_ShrunkTwiceToThousandths", 7, Kind7(1, 2, 999, 10), "   1 - 0,999 = ___ ",
     "   1 - 0,999 = 0,001"},
    {"K7_WholeSubtrahend", 7, Kind7(5, 0, 30, 10), "   5 -    3 = ___ ", "   5 -    3 = 2"},
    {"K7_EqualOperands", 7, Kind7(5, 0, 50, 10), "   5 -    5 = ___ ", "   5 -    5 = 0"},
    {"K7_BoundByHundred", 7, Kind7(7, 1, 700, 100), "   7 -    7 = ___ ", "   7 -    7 = 0"},
    // Kind 8: decimal or whole, swapped when needed.
    {"K8_LargestWholeMinusZero", 8, Unisci({MistoIntero(9998), MistoIntero(0)}),
     "9.998 -    0 = ___ ", "9.998 -    0 = 9.998"},
    {"K8_LargestWholeMinusSmallest", 8, Unisci({MistoIntero(9998), Misto(0, 1, 1000)}),
     "9.998 - 0,001 = ___ ", "9.998 - 0,001 = 9.997,999"},
    {"K8_EqualWholes", 8, Unisci({MistoIntero(7), MistoIntero(7)}), "   7 -    7 = ___ ",
     "   7 -    7 = 0"},
    {"K8_ZeroMinusZero", 8, Unisci({MistoIntero(0), MistoIntero(0)}), "   0 -    0 = ___ ",
     "   0 -    0 = 0"},
    {"K8_Swap", 8, Unisci({Misto(0, 5, 10), MistoIntero(1234)}), "1.234 -  0,5 = ___ ",
     "1.234 -  0,5 = 1.233,5"},
    {"K8_TwoDecimals", 8, Unisci({Misto(1, 9999, 10), Misto(0, 1, 1000)}), "999,9 - 0,001 = ___ ",
     "999,9 - 0,001 = 999,899"},
    {"K8_WholeDecimalDraw", 8, Unisci({Misto(1, 50, 10), Misto(0, 5, 10)}), "   5 -  0,5 = ___ ",
     "   5 -  0,5 = 4,5"},
};

// Holds no state: the type only ties the CasoCella parameter to a suite name.
class CellaDueNumeri : public testing::TestWithParam<CasoCella> {};

TEST_P(CellaDueNumeri, WritesBothCellsFromExactlyItsDraws) {
    VerificaCella(Generatori(kSottrazioni), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casi, CellaDueNumeri, testing::ValuesIn(kCasi), NomeCaso);

// Kind 6 is the sharpest test here, since its cells differ in length: six raised cases take five
// draws and the other three take four, 42 in all. A raise drawn when not due, or skipped, would
// shift every cell after it.
TEST(SottraiDueNumeri, CellsInARowDrawOnlyTheirOwn) { VerificaSequenzePerTipo(kCasi, 5, 8); }

}  // namespace
}  // namespace schede::test
