// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "engine/exercises/finestre.h"
#include "engine/exercises/numbers/arrotondare.h"
#include "engine/exercises/numbers/frazioni_decimali.h"
#include "engine/exercises/numbers/numeri.h"
#include "engine/exercises/numbers/ordinare.h"
#include "engine/exercises/numbers/scomporre.h"
#include "engine/exercises/numbers/valore_cifra.h"
#include "tests/support/banco.h"

namespace schede {
namespace {

using test::Cella;
using test::Faccia;
using test::Spazi;

// Counts in the order they are written: h, da, u, d, c, m.
using Conti = std::array<int, 6>;

// The spaces after a cell on the worksheet, then on the correction: the kind 1 checks use 15 and
// 14, the kind 2 checks 13 and 12.
constexpr Separatori kLarghi{15, 14};
constexpr Separatori kNormali{13, 12};

// The draws of one attempt: thousandths first, hundreds last; a present place is face 0 of
// the die of 4 and then its count, an absent one any of the faces 1 to 3.
std::vector<double> Tentativo(const Conti& conti, int massimo) {
    std::vector<double> estrazioni;
    // Backwards over the writing order, so m comes first and h last. {3, 0, 5, 0, 2, 0} gives nine
    // draws: one for m, two for c, one for d, two for u, one for da, two for h.
    for (int i = 5; i >= 0; --i) {
        if (conti[static_cast<std::size_t>(i)] > 0) {
            estrazioni.push_back(Faccia(0, 4));
            // Faces count from 0, so a count n is face n - 1: with `massimo` 9, a count of 1 is
            // face 0 and a count of 9 is face 8.
            estrazioni.push_back(Faccia(conti[static_cast<std::size_t>(i)] - 1, massimo));
        } else {
            // The index spreads the absent places over the three other faces (m 3, c 2, d 1, u 3,
            // da 2, h 1), so a generator that took just one of them for "absent" would not pass.
            estrazioni.push_back(Faccia(1 + i % 3, 4));
        }
    }
    return estrazioni;
}

TEST(Comporre, ExampleRowKind1) {
    // Hundreds 3, units 5, hundredths 2; then tens 4, thousandths 7.
    test::Banco banco(
        Generatori(kNumeri), 1, 1, 2,
        test::Unisci({Tentativo({3, 0, 5, 0, 2, 0}, 9), Tentativo({0, 4, 0, 0, 0, 7}, 9)}));
    banco.Genera();
    // No scripted draw may be left over: a generator that drew fewer times could still print a
    // plausible row.
    EXPECT_EQ(banco.caso.Rimaste(), 0u);
    EXPECT_EQ(banco.stato.Messaggio, "Scrivi il numero");
    // Each place brings one space before its label and three after its count, so two places stand
    // four spaces apart and the last count has three spaces before " = ".
    const std::string primo =
        std::string(" h ") + "3" + "   " + " u " + "5" + "   " + " c " + "2" + "   ";
    const std::string secondo = std::string(" da ") + "4" + "   " + " m " + "7" + "   ";
    // Both cells stand on one row, each followed by its own spacing, the last one included. The
    // spacing is 15 after a blank and 14 after an answer.
    EXPECT_EQ(banco.testi.scheda, test::Intestazione("Scrivi il numero") + "    " + primo +
                                      " = ________" + Spazi(15) + secondo + " = ________" +
                                      Spazi(15) + "\r\n\r\n");
    // 300 + 5 + 0,02 is written 305,02: the empty tens place becomes a 0 inside the number, while
    // the empty thousandths place leaves no final 0.
    EXPECT_EQ(banco.testi.correzione, test::Intestazione("Scrivi il numero") + "    " + primo +
                                          " = " + "305,02" + Spazi(14) + secondo + " = " +
                                          "40,007" + Spazi(14) + "\r\n\r\n");
}

// One exercise fixed by its counts, with the texts expected for it. `massimo` has to agree with
// `tipo`, 9 for kind 1 and 99 for kind 2, because it sizes the die of the counts and also selects
// the separators.
struct CasoComporre {
    const char* nome;
    int tipo;
    int massimo;
    Conti conti;
    // Includes the three spaces after the last count, since the test appends " = " directly to it.
    const char* scomposizione;
    const char* numero;
};

// GoogleTest finds this by the type's namespace and shows the case's name in its reports instead
// of the raw bytes of the struct.
void PrintTo(const CasoComporre& caso, std::ostream* os) { *os << caso.nome; }

class ComporreCella : public ::testing::TestWithParam<CasoComporre> {};

TEST_P(ComporreCella, WritesDecompositionAndNumber) {
    const CasoComporre& caso = GetParam();
    const Separatori sep = caso.massimo == 9 ? kLarghi : kNormali;
    const Cella cella =
        test::UnaCella(Generatori(kNumeri), caso.tipo, Tentativo(caso.conti, caso.massimo), sep);
    EXPECT_EQ(cella.scheda, std::string(caso.scomposizione) + " = ________");
    EXPECT_EQ(cella.correzione, std::string(caso.scomposizione) + " = " + caso.numero);
}

// The two kinds that compose a number: one digit per place, and up to 99 per place.
constexpr int k1 = 1;
constexpr int k2 = 2;

// Kind 2 is where counts carry over places: 12 tens and 15 units make 120 + 15 = 135, and 9 + 0,9
// + 0,09 + 0,010 make exactly 10, written without a comma. The names become test names, so they
// must stay unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casi, ComporreCella,
    ::testing::Values(
        CasoComporre{"k1_all_nines",
                     k1,
                     9,
                     {9, 9, 9, 9, 9, 9},
                     " h 9    da 9    u 9    d 9    c 9    m 9   ",
                     "999,999"},
        CasoComporre{"k1_only_thousandths", k1, 9, {0, 0, 0, 0, 0, 5}, " m 5   ", "0,005"},
        CasoComporre{"k1_whole_places_only", k1, 9, {3, 0, 5, 0, 0, 0}, " h 3    u 5   ", "305"},
        CasoComporre{"k1_below_one_leading_zero", k1, 9, {0, 0, 0, 4, 0, 0}, " d 4   ", "0,4"},
        CasoComporre{"k1_smallest", k1, 9, {0, 0, 0, 0, 0, 1}, " m 1   ", "0,001"},
        CasoComporre{"k1_ones",
                     k1,
                     9,
                     {1, 1, 1, 1, 1, 1},
                     " h 1    da 1    u 1    d 1    c 1    m 1   ",
                     "111,111"},
        CasoComporre{
            "k2_tens_and_units_carry", k2, 99, {0, 12, 15, 0, 0, 0}, " da 12    u 15   ", "135"},
        CasoComporre{"k2_ten_tenths_whole", k2, 99, {0, 0, 0, 10, 0, 0}, " d 10   ", "1"},
        CasoComporre{"k2_fifty_hundredths", k2, 99, {0, 0, 0, 0, 50, 0}, " c 50   ", "0,5"},
        CasoComporre{"k2_tenths_and_hundredths_make_3",
                     k2,
                     99,
                     {0, 0, 0, 29, 10, 0},
                     " d 29    c 10   ",
                     "3"},
        CasoComporre{"k2_all_99_largest",
                     k2,
                     99,
                     {99, 99, 99, 99, 99, 99},
                     " h 99    da 99    u 99    d 99    c 99    m 99   ",
                     "10.999,989"},
        CasoComporre{"k2_ten_hundreds_thousand", k2, 99, {10, 0, 0, 0, 0, 0}, " h 10   ", "1.000"},
        CasoComporre{
            "k2_thousandths_carry_to_tenths", k2, 99, {0, 0, 0, 0, 0, 99}, " m 99   ", "0,099"},
        CasoComporre{"k2_whole_carry_through_decimals",
                     k2,
                     99,
                     {0, 0, 9, 9, 9, 10},
                     " u 9    d 9    c 9    m 10   ",
                     "10"},
        CasoComporre{
            "k2_one_digit_counts", k2, 99, {1, 0, 0, 0, 0, 1}, " h 1    m 1   ", "100,001"}),
    [](const auto& parametro) { return std::string(parametro.param.nome); });

// Per attempt one draw per absent place and two per present one; an attempt with every
// place absent is drawn again, all six places in the same order.
TEST(Comporre, AllAbsentAttemptIsDrawnAgain) {
    for (const auto& [tipo, massimo, sep] :
         {std::tuple{k1, 9, kLarghi}, std::tuple{k2, 99, kNormali}}) {
        const Conti vuoto{0, 0, 0, 0, 0, 0};
        const std::vector<double> estrazioni =
            test::Unisci({Tentativo(vuoto, massimo), Tentativo(vuoto, massimo),
                          Tentativo({0, 0, 0, 0, 0, 5}, massimo)});
        // An empty attempt takes one draw for each of the six places; the last one takes five for
        // the absent places and two for m.
        EXPECT_EQ(estrazioni.size(), 6u + 6u + 7u);
        const Cella cella = test::UnaCella(Generatori(kNumeri), tipo, estrazioni, sep);
        // Only the third attempt reaches the page: the two empty ones leave no trace in the cell.
        EXPECT_EQ(cella.scheda, " m 5    = ________");
        EXPECT_EQ(cella.correzione, " m 5    = 0,005");
    }
}

TEST(Comporre, DrawsPerExercise) {
    // Six cells with 6, 1, 3, 2, 6 and 1 present places, the first after one empty attempt.
    const std::vector<Conti> conti{{0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 5},
                                   {1, 0, 1, 0, 1, 0}, {0, 7, 0, 0, 8, 0}, {9, 9, 9, 9, 9, 9},
                                   {0, 0, 3, 0, 0, 0}};
    std::vector<double> estrazioni;
    std::size_t attese = 0;
    // Seven attempts fill the 3 x 2 cells, because the first is empty and its cell is drawn again.
    for (const Conti& c : conti) {
        estrazioni = test::Unisci({estrazioni, Tentativo(c, 9)});
        for (int n : c) attese += n > 0 ? 2 : 1;
    }
    test::Banco banco(Generatori(kNumeri), 1, 3, 2, estrazioni);
    banco.Genera();
    // The literal sum, 61, checks the count worked out in the loop, so that a slip in the table of
    // attempts shows up here and not as a fault of the generator.
    EXPECT_EQ(attese, 6u + 12u + 7u + 9u + 8u + 12u + 7u);
    EXPECT_EQ(banco.caso.Estratte(), attese);
    EXPECT_EQ(banco.caso.Rimaste(), 0u);
}

// The decomposition read back: labels in writing order, each once, counts 1 to `massimo`,
// and the number its exact sum.
void ControllaComposizione(const std::vector<std::string>& s, const std::vector<std::string>& c,
                           int massimo) {
    // Stricter than the patterns of the whole sheet: a count has one or two digits and does not
    // start with 0, so a place written with count 0 does not match.
    static const std::regex posto(R"( (h|da|u|d|c|m) ([1-9][0-9]?)   )");
    static const std::array<std::string, 6> etichette{"h", "da", "u", "d", "c", "m"};
    // In thousandths, in step with `etichette`, so the sum stays in whole numbers.
    static const std::array<std::int64_t, 6> pesi{100000, 10000, 1000, 100, 10, 1};
    ASSERT_EQ(s[0], c[0]) << "worksheet and correction list different places";
    const auto posti = test::Celle(c[0], posto);
    ASSERT_FALSE(posti.empty());
    std::size_t prossimo = 0;
    Decimale somma;
    for (const auto& p : posti) {
        // The search starts after the last label found, so a repeated or misplaced one runs to 6:
        // after "u" it looks only at d, c and m, and a following "h" is not found.
        std::size_t i = prossimo;
        while (i < 6 && etichette[i] != p[0]) ++i;
        // Has to stop the function here, because `pesi[i]` below would be read past its end with i
        // at 6.
        ASSERT_LT(i, 6u) << "label " << p[0] << " out of order in '" << c[0] << "'";
        const int conto = std::stoi(p[1]);
        EXPECT_LE(conto, massimo);
        // "d 29" adds 2900 thousandths and "c 10" another 100, which makes 3000, the number 3.
        somma += Decimale::daMillesimi(conto * pesi[i]);
        prossimo = i + 1;
    }
    EXPECT_TRUE(test::ScrittoBene(c[1], somma));
}

TEST(Comporre, ManyClockSeededSheetsKind1) {
    // The inner groups do not capture, so the whole decomposition is item 0 for the checker and,
    // on the correction, the number is item 1.
    const std::regex scheda(R"(((?: (?:h|da|u|d|c|m) [0-9]+   )+) = ________ {15})");
    const std::regex correzione(R"(((?: (?:h|da|u|d|c|m) [0-9]+   )+) = ([0-9.,]+) {14})");
    test::SuMolteSchede(kNumeri, 1, "Scrivi il numero", 40, scheda, correzione,
                        [](const auto& s, const auto& c) {
                            ControllaComposizione(s, c, 9);
                            // Strictly below: nine in every place gives 999,999.
                            EXPECT_LT(test::LeggiNumero(c[1]), Decimale::daIntero(1000));
                        });
}

TEST(Comporre, ManyClockSeededSheetsKind2) {
    const std::regex scheda(R"(((?: (?:h|da|u|d|c|m) [0-9]+   )+) = ________ {13})");
    const std::regex correzione(R"(((?: (?:h|da|u|d|c|m) [0-9]+   )+) = ([0-9.,]+) {12})");
    test::SuMolteSchede(kNumeri, 2, "Scrivi il numero", 40, scheda, correzione,
                        [](const auto& s, const auto& c) {
                            ControllaComposizione(s, c, 99);
                            // The bound itself can occur: 99 in every place gives 9900 + 990 + 99
                            // + 9,9 + 0,99 + 0,099 = 10.999,989.
                            EXPECT_LE(test::LeggiNumero(c[1]), Decimale::daMillesimi(10999989));
                        });
}

TEST(Numeri, WindowDispatchesItsKinds) {
    const FinestraStampa* finestra = TrovaFinestra("numeri");
    ASSERT_NE(finestra, nullptr);
    const Generatore attesi[] = {numeri::FaiScheda1, numeri::FaiScheda2, numeri::FaiScheda3,
                                 numeri::FaiScheda4, numeri::FaiScheda5, numeri::FaiScheda6,
                                 numeri::FaiScheda7, numeri::FaiScheda8, numeri::FaiScheda9,
                                 numeri::FaiScheda10};
    // Checked before the loop, which indexes both lists by the same i.
    ASSERT_EQ(finestra->generatori.size(), std::size(attesi));
    for (std::size_t i = 0; i < std::size(attesi); ++i)
        EXPECT_EQ(finestra->generatori[i], attesi[i]) << "kind " << i + 1;

    test::SorgenteContata caso(7);
    // Indexed by kind - 1, like `separatori` below: a kind added to the window needs an entry in
    // both, or the loop reads past their ends.
    const char* messaggi[] = {"Scrivi il numero",
                              "Scrivi il numero",
                              "INSERISCI  >  <   =",
                              "Metti in ordine dal minore al maggiore",
                              "Metti in ordine dal maggiore al minore",
                              "Arrotonda: se la cifra che segue è 5 o più, arrotonda per eccesso",
                              "Scomponi il numero nei suoi ordini",
                              "Scomponi il numero in una somma",
                              "Scrivi il valore della cifra",
                              "Scrivi come numero decimale o come frazione decimale"};
    const int separatori[] = {15, 13, 13, 13, 13, 13, 13, 13, 13, 13};
    for (int tipo = 1; tipo <= finestra->Tipi(); ++tipo) {
        // One column, so every row is a single cell and ends with that cell's spacing.
        const Scheda testi = test::SchedaDa(finestra->generatori, caso, tipo, 3, 1);
        const auto scheda = test::Scomponi(testi.scheda);
        EXPECT_EQ(scheda.messaggio, messaggi[tipo - 1]);
        ASSERT_EQ(scheda.righe.size(), 3u);
        for (const std::string& riga : scheda.righe) {
            // Exactly that many spaces: the row ends with n of them but not with n + 1.
            EXPECT_TRUE(riga.ends_with(Spazi(separatori[tipo - 1])) &&
                        !riga.ends_with(Spazi(separatori[tipo - 1] + 1)))
                << tipo << ": '" << riga << "'";
        }
    }
    // The first kind past the last one gives two empty texts, without even a heading.
    const Scheda nessuna = test::SchedaDa(finestra->generatori, caso, finestra->Tipi() + 1, 3, 1);
    EXPECT_EQ(nessuna.scheda, "");
    EXPECT_EQ(nessuna.correzione, "");
}

}  // namespace
}  // namespace schede
