// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/spezza_righe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/core/maschere.h"

namespace schede {
namespace {

// Checks line breaking against expected texts in which CR LF ends a line. Table cases feed one
// parameterised test that compares whole outputs, so a single misplaced space fails it. A long row
// and then random texts are checked by properties instead: where a break falls, how long a line
// may be, and that the characters other than line ends and outer spaces come through in order. A
// width of N lets a line hold N + 1 characters, its closing space included.
struct CasoSpezza {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* nome;
    std::string testo;
    int larghezza;
    std::string atteso;
};
void PrintTo(const CasoSpezza& caso, std::ostream* os) { *os << caso.nome; }

class SpezzaRigheTest : public testing::TestWithParam<CasoSpezza> {};

TEST_P(SpezzaRigheTest, BreaksAsTheRulesSay) {
    const CasoSpezza& caso = GetParam();
    EXPECT_EQ(SpezzaRighe(caso.testo, caso.larghezza), caso.atteso);
}

// Width 5 means six characters: "aa bb " fits, while "aa bbb " has seven and breaks after "aa ".
// In CarriedLfCountsOnTheNextLine the LF left behind by the CR takes one of the five places of
// width 4, so "d" moves down. Cut words give pieces of N + 1 characters, counted as characters and
// not bytes. The stray byte's literal is split in two because "b" is a hex digit and would be read
// into the escape.
INSTANTIATE_TEST_SUITE_P(
    Casi, SpezzaRigheTest,
    testing::Values(
        CasoSpezza{"EmptyText", "", 100, "\r\n"}, CasoSpezza{"SpacesOnly", "      ", 100, "\r\n"},
        CasoSpezza{"ShortLineAsItStands", "una riga corta", 100, "una riga corta\r\n"},
        CasoSpezza{"WordEndingExactlyAtTheLimitStays", "aa bb cc", 5, "aa bb \r\ncc\r\n"},
        CasoSpezza{"WordOnePastTheLimitMoves", "aa bbb cc", 5, "aa \r\nbbb cc\r\n"},
        CasoSpezza{"HardBreakAtCr", "ab\r\ncd", 10, "ab\r\ncd\r\n"},
        CasoSpezza{"CarriedLfCountsOnTheNextLine", "x\r\nabc d", 4, "x\r\nabc \r\nd\r\n"},
        CasoSpezza{"RunOfSpacesKeptOneByOne", "a   b", 10, "a   b\r\n"},
        CasoSpezza{"RunOfSpacesAcrossABreak", "a    b", 2, "a  \r\n  b\r\n"},
        CasoSpezza{"OuterSpacesDroppedHeaderIndentKept", "   \r\n       X   ", 100,
                   "\r\n       X\r\n"},
        CasoSpezza{"TrailingLineBreakGainsAnEmptyLine", "ab\r\n", 100, "ab\r\n\r\n"},
        CasoSpezza{"LastWordTooLongForThePendingLine", "aaa bbbb", 5, "aaa \r\nbbbb\r\n"},
        CasoSpezza{"TabsAndLfAreOrdinaryCharacters", "a\tb\nc d", 5, "a\tb\nc \r\nd\r\n"},
        CasoSpezza{"WordLongerThanALineIsCut", "abcdefghij", 3, "abcd\r\nefgh\r\nij\r\n"},
        CasoSpezza{"LongWordAfterPendingWords", "ab cdefghij k", 3,
                   "ab \r\ncdef\r\nghij\r\n k\r\n"},
        CasoSpezza{"LongWordBeforeAFarCr", "abcdefgh\r\nij", 3, "abcd\r\nefgh\r\n\r\nij\r\n"},
        CasoSpezza{"MultiByteCountsAsOneCharacter", "àà èè", 4, "àà èè\r\n"},
        CasoSpezza{"MultiByteNeverSplit", "€€€€€€", 2, "€€€\r\n€€€\r\n"},
        CasoSpezza{"StrayContinuationByteCountsAndStays",
                   "a \x84"
                   "b",
                   1,
                   "a \r\n\x84"
                   "b\r\n"}),
    [](const testing::TestParamInfo<CasoSpezza>& parametro) { return parametro.param.nome; });

// The heading has 13 characters at width 5 and stays whole, and the body under it breaks as it
// does without one, so neither the heading nor its line end counts in the wrapping. A set of one
// sheet gets no heading.
TEST(InSerie, HeadsEachSheetOfASetAndWrapsTheRest) {
    const struct {
        int k, n;
        const char* atteso;
    } casi[] = {
        {1, 1, "aa bb \r\ncc\r\n"},
        {1, 2, "Scheda 1 di 2\r\naa bb \r\ncc\r\n"},
        {40, 40, "Scheda 40 di 40\r\naa bb \r\ncc\r\n"},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(InSerie("aa bb cc", 5, caso.k, caso.n), caso.atteso)
            << caso.k << " di " << caso.n;
    }
}

TEST(Compatto, OneSpaceBetweenWordsAndNoneAtTheEnds) {
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"", ""},
        {"   ", ""},
        {"12,6", "12,6"},
        {"   6 - 1 =    5  ", "6 - 1 = 5"},
        {"1,001 - 0,1 = ___ ", "1,001 - 0,1 = ___"},
        {"a\tb  \r\n", "a\tb \r\n"},  // only spaces are squeezed
    };
    for (const auto& caso : casi) EXPECT_EQ(Compatto(caso.testo), caso.atteso) << caso.testo;
}

TEST(SpezzaRighe, AFourColumnRowBreaksAtTheLastSpaceThatFits) {
    // Four "+ 0,1" cells: 4 + 4 x 30 characters, longer than the worksheet's limit of 101.
    std::string riga = "    ";
    // The numbers are padded to four characters, which keeps each cell at 30.
    for (const char* numero : {"12,5", " 0,9", "   5", "99,9"}) {
        riga += std::string(numero) + " + 0,1 = ___ " + std::string(13, ' ');
    }
    const std::string spezzata = SpezzaRighe("\r\n" + riga + "\r\n\r\n", 100);
    // The header's CR ends the first line; its LF opens the row's line and counts in it.
    const std::size_t fine = spezzata.find("\r\n", 2);
    // Needed before the arithmetic below: npos + 2 would wrap round to 1.
    ASSERT_NE(fine, std::string::npos);
    EXPECT_EQ(spezzata.substr(0, 2), "\r\n");
    const std::string prima = spezzata.substr(2, fine - 2);
    EXPECT_LE(ContaCaratteri(prima) + 1, 101u);
    EXPECT_EQ(prima.back(), ' ');
    EXPECT_EQ(prima, riga.substr(0, prima.size()));
    // The next word would not have fitted: the break is at the last space that fits.
    const std::size_t prossimoSpazio = riga.find(' ', prima.size());
    // The fourth cell starts at index 94, so the last space that fits is at 98 and prima has 99
    // characters. The next space is at 100; with one to turn the index into a length and one for
    // the LF, 102 passes 101.
    EXPECT_GT(prossimoSpazio + 1 + 1, 101u);
    EXPECT_EQ(spezzata.substr(fine + 2, riga.size() - prima.size()), riga.substr(prima.size()));
}

// Added breaks cannot be told from those of the input, so both texts lose theirs before they are
// compared.
std::string SenzaAcapo(std::string_view testo) {
    std::string fuori;
    for (char ch : testo) {
        if (ch != '\r' && ch != '\n') fuori += ch;
    }
    return fuori;
}

TEST(SpezzaRighe, RandomTextsLoseNothingAndNoLineExceedsTheLimit) {
    std::mt19937 generatore(20261231);
    const std::vector<std::string> pezzi{"a",
                                         "b",
                                         "xyz",
                                         "à",
                                         "€",
                                         " ",
                                         " ",
                                         "  ",
                                         "\r",
                                         "\n",
                                         "\r\n",
                                         "\t",
                                         "parolaassaimoltolunga"};
    for (int prova = 0; prova < 3000; ++prova) {
        std::string testo;
        const int lunghezza = std::uniform_int_distribution<int>(0, 300)(generatore);
        for (int i = 0; i < lunghezza; ++i) {
            testo +=
                pezzi[std::uniform_int_distribution<std::size_t>(0, pezzi.size() - 1)(generatore)];
        }
        const int larghezza = std::uniform_int_distribution<int>(1, 120)(generatore);
        const std::string spezzata = SpezzaRighe(testo, larghezza);

        // A shorter result would make size() - 2 wrap round and substr throw.
        ASSERT_GE(spezzata.size(), 2u);
        ASSERT_EQ(spezzata.substr(spezzata.size() - 2), "\r\n");
        // Spaces alone are trimmed, not tabs or line ends; npos covers both an empty text and one
        // of nothing but spaces.
        const std::size_t inizio = testo.find_first_not_of(' ');
        const std::string ridotto =
            inizio == std::string::npos
                ? std::string{}
                : testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1);
        ASSERT_EQ(SenzaAcapo(spezzata), SenzaAcapo(ridotto)) << "text: " << testo;

        std::size_t da = 0;
        while (da < spezzata.size()) {
            // The last stretch has no CR after it, so npos is brought back to the text's end.
            const std::size_t cr = std::min(spezzata.find('\r', da), spezzata.size());
            std::string_view linea(spezzata.data() + da, cr - da);
            if (linea.starts_with('\n')) linea.remove_prefix(1);  // the LF of a CR LF pair
            ASSERT_LE(ContaCaratteri(linea), static_cast<std::size_t>(larghezza) + 1)
                << "width " << larghezza << " text: " << testo;
            da = cr + 1;
        }
    }
}

}  // namespace
}  // namespace schede
