// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/maschere.h"

#include <gtest/gtest.h>

namespace schede {
namespace {

// These tests pin how a number becomes Italian text, with a comma before the decimals and dots
// between thousands. ScriviMaschera applies one mask, Formatta chooses between a whole and a
// decimal mask and then writes with it, and Allinea pads the finished text to a width. Table
// values are given in thousandths, so 12500 is 12,5 and no binary fraction blurs what is tested;
// only the double overload of Formatta is fed inexact values, on purpose.
struct CasoMaschera {
    const char* nome;
    std::int64_t millesimi;
    std::string_view maschera;
    const char* atteso;
};
// Makes a failing case print its name instead of the bytes of the struct.
void PrintTo(const CasoMaschera& caso, std::ostream* os) { *os << caso.nome; }

class ScriviMascheraTest : public testing::TestWithParam<CasoMaschera> {};

TEST_P(ScriviMascheraTest, WritesTheItalianForm) {
    const CasoMaschera& caso = GetParam();
    EXPECT_EQ(ScriviMaschera(Decimale::daMillesimi(caso.millesimi), caso.maschera), caso.atteso);
}

// In a mask "#" is a digit written only when needed and "0" one that is always written. So 3500
// gives "3,50" with "##0.00" but "3,5" with "##0.0#". The plain decimal masks keep their comma
// even with nothing after it, as in "5,": dropping it is left to whoever chooses the mask.
INSTANTIATE_TEST_SUITE_P(
    Maschere, ScriviMascheraTest,
    testing::Values(
        CasoMaschera{"IntSmall", 5000, maschera::Intera, "5"},
        CasoMaschera{"IntThousandUngrouped", 1000000, maschera::Intera, "1000"},
        CasoMaschera{"IntZero", 0, maschera::Intera, "0"},
        CasoMaschera{"GroupedBelowThousand", 999000, maschera::InteraRaggruppata, "999"},
        CasoMaschera{"GroupedThousands", 9999000, maschera::InteraRaggruppata, "9.999"},
        CasoMaschera{"GroupedMillions", 1234567000, maschera::InteraRaggruppata, "1.234.567"},
        CasoMaschera{"DecimalHalf", 12500, maschera::DecimaleSemplice, "12,5"},
        CasoMaschera{"DecimalBelowOne", 500, maschera::DecimaleSemplice, "0,5"},
        CasoMaschera{"DecimalUngrouped", 1000900, maschera::DecimaleSemplice, "1000,9"},
        CasoMaschera{"DecimalWholeKeepsComma", 5000, maschera::DecimaleSemplice, "5,"},
        CasoMaschera{"DecimalZeroKeepsComma", 0, maschera::DecimaleSemplice, "0,"},
        CasoMaschera{"DecimalTrailingZerosDropped", 250, maschera::DecimaleSemplice, "0,25"},
        CasoMaschera{"DecimalThreeDigits", 1, maschera::DecimaleSemplice, "0,001"},
        CasoMaschera{"GroupedDecimal", 1000900, maschera::DecimaleRaggruppata, "1.000,9"},
        CasoMaschera{"GroupedDecimalWhole", 1000000, maschera::DecimaleRaggruppata, "1.000,"},
        CasoMaschera{"GroupedDecimalBig", 9997999, maschera::DecimaleRaggruppata, "9.997,999"},
        CasoMaschera{"WideGroupedDecimal", 99800000, maschera::DecimaleRaggruppataLarga, "99.800,"},
        CasoMaschera{"WideGroupedDecimalSmall", 35, maschera::DecimaleRaggruppataLarga, "0,035"},
        CasoMaschera{"NegativeDecimal", -1500, maschera::DecimaleSemplice, "-1,5"},
        // A 0 after the point keeps its decimal: the rounded numbers' masks.
        CasoMaschera{"FixedTenthKeepsItsZero", 4000, "##0.0", "4,0"},
        CasoMaschera{"FixedHundredthsKeepTheirZeros", 3500, "##0.00", "3,50"},
        CasoMaschera{"FixedHundredthsWholeZero", 0, "##0.00", "0,00"},
        CasoMaschera{"FixedHundredthsRoundUp", 3495, "##0.00", "3,50"},
        CasoMaschera{"FixedThenOptionalDropsOnlyTheOptional", 3500, "##0.0#", "3,5"},
        CasoMaschera{"FixedThenOptionalKeepsADigit", 3250, "##0.0#", "3,25"}),
    [](const testing::TestParamInfo<CasoMaschera>& parametro) { return parametro.param.nome; });

// 2500 would give 2 if halves went to the even digit. 2499 would give 3 if it were rounded in two
// steps, first to 2,50 and then to the unit.
TEST(ScriviMaschera, WholeMaskRoundsAFractionHalfAwayFromZero) {
    EXPECT_EQ(ScriviMaschera(Decimale::daMillesimi(2500), maschera::Intera), "3");
    EXPECT_EQ(ScriviMaschera(Decimale::daMillesimi(2499), maschera::Intera), "2");
}

// The first text has no digit places at all, the second has no "0" and so no digit that is sure to
// be written, and the third asks for four decimals where the value holds thousandths.
TEST(ScriviMaschera, RejectsATextThatIsNoMask) {
    EXPECT_THROW(ScriviMaschera(Decimale{}, "abc"), std::invalid_argument);
    EXPECT_THROW(ScriviMaschera(Decimale{}, "###"), std::invalid_argument);
    EXPECT_THROW(ScriviMaschera(Decimale{}, "0.####"), std::invalid_argument);
}

// `intera` is the mask for a value without a fraction, `decimale` the one for any other.
struct CasoFormatta {
    const char* nome;
    std::int64_t millesimi;
    std::string_view intera;
    std::string_view decimale;
    const char* atteso;
};
void PrintTo(const CasoFormatta& caso, std::ostream* os) { *os << caso.nome; }

class FormattaTest : public testing::TestWithParam<CasoFormatta> {};

// The choice looks at the value itself, not at the written text: 5000 thousandths are whole and
// take the first mask, 5500 are not and take the second.
TEST_P(FormattaTest, PicksTheMaskOnTheExactValue) {
    const CasoFormatta& caso = GetParam();
    EXPECT_EQ(Formatta(Decimale::daMillesimi(caso.millesimi), caso.intera, caso.decimale),
              caso.atteso);
}

// The two masks are independent, so grouping may change with the value: with the same pair 1000 is
// written "1.000" and 1000,5 is written "1000,5".
INSTANTIATE_TEST_SUITE_P(
    Formatta, FormattaTest,
    testing::Values(
        CasoFormatta{"WholeFive", 5000, maschera::Intera, maschera::DecimaleSemplice, "5"},
        CasoFormatta{"FiveAndHalf", 5500, maschera::Intera, maschera::DecimaleSemplice, "5,5"},
        CasoFormatta{"ThousandGrouped", 1000000, maschera::InteraRaggruppata,
                     maschera::DecimaleSemplice, "1.000"},
        CasoFormatta{"ThousandAndHalfUngrouped", 1000500, maschera::InteraRaggruppata,
                     maschera::DecimaleSemplice, "1000,5"},
        CasoFormatta{"WideDecimal", 12345670, maschera::InteraRaggruppata,
                     maschera::DecimaleRaggruppataLarga, "12.345,67"}),
    [](const testing::TestParamInfo<CasoFormatta>& parametro) { return parametro.param.nome; });

// In binary 0.1 + 0.2 is slightly more than 0.3, 4.1 - 0.1 slightly less than 4 and 0.07 * 100
// slightly more than 7. Tested for wholeness as they are, the last two would take the decimal mask
// and come out as "4," and "7,".
TEST(Formatta, RoundsADoubleToTheThousandthBeforeTheWholeTest) {
    EXPECT_EQ(Formatta(0.1 + 0.2, maschera::Intera, maschera::DecimaleSemplice), "0,3");
    EXPECT_EQ(Formatta(4.1 - 0.1, maschera::Intera, maschera::DecimaleSemplice), "4");
    EXPECT_EQ(Formatta(0.07 * 100, maschera::Intera, maschera::DecimaleSemplice), "7");
    EXPECT_EQ(Formatta(999.9 + 0.1, maschera::Intera, maschera::DecimaleSemplice), "1000");
}

// The width is a minimum. "0,001" has five characters and stays whole in a width of 4, because
// cutting it would change the number.
TEST(Allinea, PadsInFrontUpToTheWidthAndNeverCuts) {
    EXPECT_EQ(Allinea("5", 4), "   5");
    EXPECT_EQ(Allinea("0,5", 4), " 0,5");
    EXPECT_EQ(Allinea("12,5", 4), "12,5");
    EXPECT_EQ(Allinea("0,001", 4), "0,001");
    EXPECT_EQ(Allinea("", 4), "    ");
}

// In UTF-8 the euro sign takes three bytes, so "€5" is already four bytes long and would get no
// padding if bytes were counted. It has two characters and needs two spaces.
TEST(Allinea, CountsCharactersNotBytes) {
    EXPECT_EQ(Allinea("€5", 4), "  €5");
    EXPECT_EQ(Allinea("àèìò", 4), "àèìò");
}

}  // namespace
}  // namespace schede
