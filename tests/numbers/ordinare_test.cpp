// SPDX-License-Identifier: GPL-3.0-or-later

// Ordering decimals (kinds 4 and 5 of the numbers window): the cells written from scripted
// draws, the draw over many lists against its stated ranges with the traps counted, and many
// sheets read back, the correction checked to be the worksheet's numbers in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/exercises/numbers/ordinare.h"
#include "tests/support/banco.h"

namespace schede {
namespace {

using test::Faccia;

// Covers lists of 4 or 5 decimals to be put in order, from the smallest (kind 4) or from the
// largest (kind 5). Tentativo describes one attempt at a list in plain values and Estrazioni turns
// it into die faces; joining several attempts scripts a list that is refused and drawn again. The
// long run calls EstraiOrdinamento directly and counts with TrappoleDi how often a list holds each
// kind of trap. The last test parses printed sheets and sorts their numbers again on its own.
constexpr int kCrescente = 4;
constexpr int kDecrescente = 5;
constexpr int kListe = 100'000;

// The draws of one attempt, values as the draw states them (not faces).
struct Tentativo {
    int quanti;  // 4 or 5
    // w runs from 0 to 9, d and k from 1 to 9, u is 0 or 1 and m runs from 1 to 999. The whole
    // number is w + u, but 1 when w is 0.
    int w, d, k, u, m;
    // The last place is swapped first, each with itself or a place before it. From 0,5 0,05 0,505
    // 0,45 1 0,007, the swaps {2, 4, 0, 0, 1} exchange places 5 and 2, then 3 and 0, then 2 and 0,
    // and leave 0,007 0,05 0,45 0,5 in front.
    std::array<int, 5> scambi;  // the places swapped with 5, 4, 3, 2 and 1
};

// The function has the name of its return type, so the type needs its test:: prefix throughout
// this namespace.
test::Estrazioni Estrazioni(const Tentativo& t) {
    // Values that start at 1, or at 4 for the count, are lowered to faces that start at 0. The
    // order is the order of drawing and cannot be changed freely.
    test::Estrazioni e{Faccia(t.quanti - 4, 2), Faccia(t.w, 10), Faccia(t.d - 1, 9),
                       Faccia(t.k - 1, 9),      Faccia(t.u, 2),  Faccia(t.m - 1, 999)};
    // The dice shrink from 6 faces to 2, since place 5 can go to any of six places and place 1 to
    // just two. All five swaps are scripted even for a list of 4.
    for (int i = 0; i < 5; ++i) e.push_back(Faccia(t.scambi[static_cast<std::size_t>(i)], 6 - i));
    return e;
}

constexpr std::array<int, 5> kFermi{5, 4, 3, 2, 1};  // every place stays

struct CasoOrdinare {
    const char* nome;
    int tipo;
    // More than one entry means that the earlier attempts are refused. The expected texts then
    // belong to the last one.
    std::vector<Tentativo> tentativi;
    const char* scheda;
    const char* correzione;
};

void PrintTo(const CasoOrdinare& caso, std::ostream* os) { *os << caso.nome; }

class OrdinareCella : public ::testing::TestWithParam<CasoOrdinare> {};

TEST_P(OrdinareCella, WritesTheListAndItsOrder) {
    const CasoOrdinare& caso = GetParam();
    test::Estrazioni estrazioni;
    // The attempts are joined in order, so a second one continues right where the refused one
    // stopped.
    for (const Tentativo& t : caso.tentativi)
        estrazioni = test::Unisci({estrazioni, Estrazioni(t)});
    const test::Cella cella = test::UnaCella(Generatori(kNumeri), caso.tipo, estrazioni);
    EXPECT_EQ(cella.scheda, caso.scheda);
    EXPECT_EQ(cella.correzione, caso.correzione);
}

// In the refused attempt with d 1 and k 9, both 0,01 and 0,1 - 0,09 give 0,01. The list in rising
// order is refused for kind 4 but accepted for kind 5, so the check for order depends on the
// direction asked.
INSTANTIATE_TEST_SUITE_P(
    Casi, OrdinareCella,
    ::testing::Values(
        // 0,5 0,05 0,505 0,45 1 0,007, as they stand: the first four.
        CasoOrdinare{"same_digit_and_longer_but_smaller",
                     kCrescente,
                     {{4, 0, 5, 5, 0, 7, kFermi}},
                     "0,5;  0,05;  0,505;  0,45  →  ____  <  ____  <  ____  <  ____",
                     "0,5;  0,05;  0,505;  0,45  →  0,05  <  0,45  <  0,5  <  0,505"},
        // 2,1 2,01 2,101 2,07 3 2,999; the last swapped with the first.
        CasoOrdinare{"five_with_the_whole_number_from_the_largest",
                     kDecrescente,
                     {{5, 2, 1, 3, 1, 999, {0, 4, 3, 2, 1}}},
                     "2,999;  2,01;  2,101;  2,07;  3  →  ____  >  ____  >  ____  >  ____  >  ____",
                     "2,999;  2,01;  2,101;  2,07;  3  →  3  >  2,999  >  2,101  >  2,07  >  2,01"},
        CasoOrdinare{"whole_part_zero_gives_the_whole_number_one",
                     kDecrescente,
                     {{5, 0, 3, 1, 0, 500, kFermi}},
                     "0,3;  0,03;  0,303;  0,29;  1  →  ____  >  ____  >  ____  >  ____  >  ____",
                     "0,3;  0,03;  0,303;  0,29;  1  →  1  >  0,303  >  0,3  >  0,29  >  0,03"},
        CasoOrdinare{"whole_number_below_the_decimals",
                     kCrescente,
                     {{5, 9, 9, 9, 0, 1, kFermi}},
                     "9,9;  9,09;  9,909;  9,81;  9  →  ____  <  ____  <  ____  <  ____  <  ____",
                     "9,9;  9,09;  9,909;  9,81;  9  →  9  <  9,09  <  9,81  <  9,9  <  9,909"},
        // d 1 and k 9: w + d/10 - k/100 is w + d/100.
        CasoOrdinare{"two_equal_numbers_draw_again",
                     kCrescente,
                     {{4, 0, 1, 9, 0, 7, kFermi}, {4, 0, 5, 5, 0, 7, kFermi}},
                     "0,5;  0,05;  0,505;  0,45  →  ____  <  ____  <  ____  <  ____",
                     "0,5;  0,05;  0,505;  0,45  →  0,05  <  0,45  <  0,5  <  0,505"},
        // 0,007 0,05 0,45 0,5 stand in order from the smallest.
        CasoOrdinare{"a_list_already_in_order_draws_again",
                     kCrescente,
                     {{4, 0, 5, 5, 0, 7, {2, 4, 0, 0, 1}}, {4, 0, 5, 5, 0, 7, kFermi}},
                     "0,5;  0,05;  0,505;  0,45  →  ____  <  ____  <  ____  <  ____",
                     "0,5;  0,05;  0,505;  0,45  →  0,05  <  0,45  <  0,5  <  0,505"},
        // The same list is no order from the largest: kept.
        CasoOrdinare{"in_order_from_the_smallest_is_kept_from_the_largest",
                     kDecrescente,
                     {{4, 0, 5, 5, 0, 7, {2, 4, 0, 0, 1}}},
                     "0,007;  0,05;  0,45;  0,5  →  ____  >  ____  >  ____  >  ____",
                     "0,007;  0,05;  0,45;  0,5  →  0,5  >  0,45  >  0,05  >  0,007"}),
    [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST(Ordinare, InstructionLines) {
    for (const auto& [tipo, messaggio] :
         {std::pair{kCrescente, "Metti in ordine dal minore al maggiore"},
          std::pair{kDecrescente, "Metti in ordine dal maggiore al minore"}}) {
        test::SorgenteContata caso(3);
        const Scheda testi = test::SchedaDa(Generatori(kNumeri), caso, tipo, 3, 2);
        // The line is checked in two places, in the printed worksheet and in the sheet's own
        // field, so the two cannot drift apart.
        EXPECT_EQ(test::Scomponi(testi.scheda).messaggio, messaggio);
        EXPECT_EQ(testi.messaggio, messaggio);
        EXPECT_EQ(testi.esercizi.size(), 6u);
    }
}

// The traps of one list, found from its values alone.
struct Trappole {
    bool stesseCifre = false;      // one digit at different places: 0,5 0,05 0,505
    bool piuLungoMinore = false;   // more decimal places but smaller: 0,45 < 0,5
    bool interoEDecimale = false;  // a whole number beside decimals
};

// Each turn moves the decimals one place to the left and drops what passes the comma. 0,45 goes
// 450, 500, 0 and counts 2; 0,505 goes 505, 50, 500, 0 and counts 3. A whole number gives 0.
int Decimali(Decimale x) {
    int n = 0;
    for (std::int64_t m = x.millesimi(); m % 1000 != 0; m = m * 10 % 1000) ++n;
    return n;
}

// The digits after the comma with their zeros left out: 0,505 gives "55", 0,05 gives "5".
std::string CifreSenzaZeri(Decimale x) {
    std::string cifre = std::to_string(x.millesimi() % 1000 + 1000).substr(1);
    // A whole number ends up with an empty string, which TrappoleDi uses to leave it out of the
    // same-digit trap.
    std::erase(cifre, '0');
    return cifre;
}

Trappole TrappoleDi(const std::vector<Decimale>& numeri) {
    Trappole t;
    bool intero = false;
    bool decimale = false;
    std::vector<std::string> cifre;
    for (const Decimale x : numeri) cifre.push_back(CifreSenzaZeri(x));
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        const Decimale x = numeri[i];
        (x.eIntero() ? intero : decimale) = true;
        // Each pair is visited both ways round, because the longer-but-smaller test is not
        // symmetric: it holds for 0,45 against 0,5 but not for 0,5 against 0,45.
        for (std::size_t j = 0; j < numeri.size(); ++j) {
            const Decimale y = numeri[j];
            if (i == j) continue;
            const std::string& a = cifre[i];
            const std::string& b = cifre[j];
            // Both strings must consist of one and the same digit, under the same whole part: "5"
            // and "55" match, "45" and "5" do not.
            if (x.parteIntera() == y.parteIntera() && !a.empty() && !b.empty() &&
                a.find_first_not_of(b[0]) == a.npos && b.find_first_not_of(a[0]) == b.npos)
                t.stesseCifre = true;
            // The whole part is not compared here, so 2,9 beside 3 counts too.
            if (Decimali(x) > Decimali(y) && x < y) t.piuLungoMinore = true;
        }
    }
    t.interoEDecimale = intero && decimale;
    return t;
}

// Many lists of each kind: 4 or 5 numbers, all different, not already in the order asked,
// within the range of one whole part (the whole number at most one above), every allowed
// count, whole part and whole number reached; the traps in nearly every sheet of 10.
TEST(Ordinare, ManyListsWithinTheirRangesAndWithTheirTraps) {
    for (const bool decrescente : {false, true}) {
        SCOPED_TRACE(decrescente ? "from the largest" : "from the smallest");
        // Fixed seeds, a different one for each direction, make the counts below the same on every
        // run.
        SorgentePseudoCasuale caso(decrescente ? 25 : 52);
        std::set<std::size_t> quanti;
        std::set<std::int64_t> parti;
        std::set<std::int64_t> interi;
        std::array<int, 3> trappole{};
        int schedeConTutte = 0;
        Trappole scheda;
        for (int n = 0; n < kListe; ++n) {
            const std::vector<Decimale> numeri = numeri::EstraiOrdinamento(caso, decrescente);
            quanti.insert(numeri.size());
            ASSERT_TRUE(numeri.size() == 4 || numeri.size() == 5);
            std::vector<Decimale> ordinati = numeri;
            std::sort(ordinati.begin(), ordinati.end());
            // Once the list is sorted, equal numbers stand side by side, so looking at neighbours
            // is enough.
            ASSERT_EQ(std::adjacent_find(ordinati.begin(), ordinati.end()), ordinati.end())
                << "two equal numbers";
            if (decrescente) std::reverse(ordinati.begin(), ordinati.end());
            // The sorted copy has already been turned to the direction asked, so a list in exactly
            // the opposite order is accepted.
            ASSERT_NE(ordinati, numeri) << "already in order";
            // Starts above any whole part a list can have, then falls to the smallest one among
            // the decimals. A list with no decimal would leave it at 100 and fail the bounds on
            // whole numbers.
            std::int64_t piccolo = 100;
            for (const Decimale x : numeri) {
                ASSERT_GT(x, Decimale{});
                if (!x.eIntero()) piccolo = std::min(piccolo, x.parteIntera());
            }
            for (const Decimale x : numeri) {
                if (x.eIntero()) {
                    interi.insert(x.parteIntera());
                    // With decimals under 0 the whole number can only be 1, since 0 is excluded;
                    // with decimals under 9 it is 9 or 10. Over all lists this gives the set from
                    // 1 to 10 expected at the end.
                    ASSERT_GE(x.parteIntera(), std::max<std::int64_t>(piccolo, 1));
                    ASSERT_LE(x.parteIntera(), piccolo + 1);
                } else {
                    parti.insert(x.parteIntera());
                    ASSERT_EQ(x.parteIntera(), piccolo) << "one whole part per list";
                }
            }
            const Trappole t = TrappoleDi(numeri);
            // The flags add 0 or 1, so a trap counts once per list however many pairs show it.
            trappole[0] += t.stesseCifre;
            trappole[1] += t.piuLungoMinore;
            trappole[2] += t.interoEDecimale;
            // The flags build up over ten lists in a row, which stand for one sheet of 10
            // exercises.
            scheda.stesseCifre |= t.stesseCifre;
            scheda.piuLungoMinore |= t.piuLungoMinore;
            scheda.interoEDecimale |= t.interoEDecimale;
            // Closes a sheet at n = 9, 19, 29 and so on, and clears the flags for the next. The
            // 100 000 lists make 10 000 sheets with none left open.
            if (n % 10 == 9) {
                schedeConTutte +=
                    scheda.stesseCifre && scheda.piuLungoMinore && scheda.interoEDecimale;
                scheda = {};
            }
        }
        // Whole sets are compared, so a value never drawn fails just like one out of range.
        EXPECT_EQ(quanti, (std::set<std::size_t>{4, 5}));
        EXPECT_EQ(parti, (std::set<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(interi, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // The counts are printed on success too, which shows how far they stand from the limits
        // below.
        std::printf(
            "%s: same digit %d, longer but smaller %d, whole number %d of %d lists; "
            "all three in %d of %d sheets of 10\n",
            decrescente ? "from the largest" : "from the smallest", trappole[0], trappole[1],
            trappole[2], kListe, schedeConTutte, kListe / 10);
        // Each trap in most lists, all three in nearly every sheet of 10 exercises.
        for (const int volte : trappole) EXPECT_GT(volte, kListe / 2);
        // The limit works out at 9500 sheets of 10 000, and the count has to be above it.
        EXPECT_GT(schedeConTutte, kListe / 10 * 95 / 100);
    }
}

// The sheets read back: the correction's list is the worksheet's, and its order the
// worksheet's numbers sorted, with the sign between them.
void ControllaOrdine(const test::Gruppi& s, const test::Gruppi& c, bool decrescente) {
    // This has to hold first: from here on the list is read from the correction alone and stands
    // for the worksheet's as well.
    ASSERT_EQ(s[0], c[0]) << "worksheet and correction list different numbers";
    static const std::regex numero(R"([0-9]+(?:,[0-9]+)?)");
    std::vector<Decimale> lista;
    // Walks through the numbers and skips the semicolons and blanks between them. Each number must
    // also be written in the proper form for its value.
    for (auto it = std::sregex_iterator(c[0].begin(), c[0].end(), numero);
         it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(test::ScrittoBene(it->str(), test::LeggiNumero(it->str()))) << it->str();
        lista.push_back(test::LeggiNumero(it->str()));
    }
    std::vector<Decimale> ordine;
    const std::string segno = decrescente ? "  >  " : "  <  ";
    std::size_t inizio = 0;
    // Cuts the answer at each sign. The loop ends when no sign is left, with the last number still
    // unread, so it is added after the loop.
    for (std::size_t fine; (fine = c[1].find(segno, inizio)) != std::string::npos;
         inizio = fine + segno.size()) {
        ordine.push_back(test::LeggiNumero(c[1].substr(inizio, fine - inizio)));
    }
    ordine.push_back(test::LeggiNumero(c[1].substr(inizio)));
    ASSERT_TRUE(lista.size() == 4 || lista.size() == 5) << c[0];
    // A list of n numbers needs n - 1 signs between its blanks, so the worksheet must show 3 signs
    // for 4 numbers and 4 signs for 5.
    EXPECT_EQ(std::count(s[1].begin(), s[1].end(), decrescente ? '>' : '<'),
              static_cast<std::ptrdiff_t>(lista.size() - 1));
    // The list is sorted here independently of the generator, and the printed answer must match it
    // number for number.
    std::sort(lista.begin(), lista.end());
    if (decrescente) std::reverse(lista.begin(), lista.end());
    EXPECT_EQ(ordine, lista) << c[1];
}

TEST(Ordinare, ManyClockSeededSheets) {
    for (const auto& [tipo, segno, messaggio] :
         {std::tuple{kCrescente, "<", "Metti in ordine dal minore al maggiore"},
          std::tuple{kDecrescente, ">", "Metti in ordine dal maggiore al minore"}}) {
        // Three or four numbers with a semicolon and then a last one make 4 or 5. The inner group
        // does not capture, so the patterns have two groups: the list, and the blanks or the
        // answer.
        const std::string lista = R"(((?:[0-9,]+;  ){3,4}[0-9,]+))";
        const std::regex scheda(lista + "  →  ((?:____  \\" + segno + "  ){3,4}____) {13}");
        // The closing gap is 12 blanks here against 13 on the worksheet. Unlike the answers of
        // kind 3, the cell adds no blanks of its own.
        const std::regex correzione(lista + "  →  ((?:[0-9,]+  \\" + segno +
                                    "  ){3,4}[0-9,]+) {12}");
        const bool decrescente = tipo == kDecrescente;
        test::SuMolteSchede(
            kNumeri, tipo, messaggio, 20, scheda, correzione,
            [&](const auto& s, const auto& c) { ControllaOrdine(s, c, decrescente); });
    }
}

}  // namespace
}  // namespace schede
