// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers' new kinds over 10^5 exercises each, as the grid keeps them (the data the page
// layouts read): every answer checked from the exercise's given numbers with exact arithmetic,
// apart from the draws and the writer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scrivi_esercizio.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "tests/support/banco.h"

namespace schede {
namespace {

// Generates sheets of 25 by 6 exercises from a seeded source and hands each exercise to a check
// written for its kind. SuCentomila drives the loop and stops at the first failing exercise; the
// tests supply the kind, the expected operation and the check. The checks read the exercise's
// fields, not its printed text, and work in whole thousandths, so no rounding error can hide or
// cause a mismatch.
constexpr int kEsercizi = 100'000;
constexpr int kRighe = 25;
constexpr int kColonne = 6;

// 34,06 becomes 34060, and places are measured in the same unit: the units place is 1000 and the
// hundredths place is 10.
std::int64_t M(Decimale x) { return x.millesimi(); }

// Checks one exercise; the first failure names it by its correction's text.
using Controllo = std::function<void(const Esercizio&)>;

// The seed depends on the kind alone, so a failure comes back on the next run. The source lives
// outside the loop and carries on from sheet to sheet; creating it inside would repeat one sheet.
void SuCentomila(int tipo, Operazione operazione, const Controllo& controlla) {
    SorgentePseudoCasuale caso(1000 + static_cast<std::uint64_t>(tipo));
    int fatti = 0;
    // The count is tested between sheets, not within them. At 150 exercises a sheet, 667 sheets
    // are made and 100 050 exercises checked.
    while (fatti < kEsercizi) {
        Scheda scheda;
        GeneraScheda(scheda, Generatori(kNumeri), caso,
                     {.tipo = tipo, .righe = kRighe, .colonne = kColonne});
        ASSERT_EQ(scheda.esercizi.size(), static_cast<std::size_t>(kRighe * kColonne));
        for (const Esercizio& e : scheda.esercizi) {
            ASSERT_EQ(e.operazione, operazione);
            controlla(e);
            // An ASSERT inside the check returns from the check alone, so the loop has to look for
            // a failure itself. Without this stop one broken rule could report thousands of times.
            if (testing::Test::HasFailure()) {
                ADD_FAILURE() << "in " << TestoCorrezione(e);
                return;
            }
            ++fatti;
        }
    }
}

void ControllaOrdinamento(int tipo) {
    SuCentomila(tipo, Operazione::Ordinamento, [tipo](const Esercizio& e) {
        std::vector<std::int64_t> dati, ordinati;
        for (const Termine& t : e.termini) {
            EXPECT_FALSE(t.daRiempire);
            dati.push_back(M(t.valore));
        }
        for (const Termine& t : e.ordinati) {
            EXPECT_TRUE(t.daRiempire);
            ordinati.push_back(M(t.valore));
        }
        std::sort(dati.begin(), dati.end());
        // Kind 5 asks for the largest first, so the sorted numbers are turned round before the
        // comparison.
        if (tipo == 5) std::reverse(dati.begin(), dati.end());
        EXPECT_EQ(ordinati, dati);
        EXPECT_EQ(e.relazione, tipo == 4 ? Relazione::Minore : Relazione::Maggiore);
    });
}

TEST(NumeriComeDati, OrderingFromTheSmallestGivesTheListSorted) { ControllaOrdinamento(4); }
TEST(NumeriComeDati, OrderingFromTheLargestGivesTheListSorted) { ControllaOrdinamento(5); }

TEST(NumeriComeDati, RoundingIsTheNearestMultipleHalfUp) {
    SuCentomila(6, Operazione::Arrotondamento, [](const Esercizio& e) {
        ASSERT_EQ(e.termini.size(), 1u);
        const std::int64_t x = M(e.termini[0].valore);
        const std::int64_t p = M(e.termini[0].posto);
        const std::int64_t r = M(e.risultato.valore);
        EXPECT_TRUE(e.risultato.daRiempire);
        EXPECT_EQ(r % p, 0);
        // The two bounds differ so that a tie goes up. For 2500 and place 1000, r = 3000 gives 2 *
        // 500 <= 1000 and passes, while r = 2000 gives 2 * 500 < 1000 and fails.
        EXPECT_TRUE(2 * (x - r) < p && 2 * (r - x) <= p) << x << " " << p << " " << r;
    });
}

void ControllaScomposizione(int tipo) {
    SuCentomila(tipo, tipo == 7 ? Operazione::Scomposizione : Operazione::ScomposizioneInSomma,
                [](const Esercizio& e) {
                    ASSERT_EQ(e.termini.size(), 1u);
                    std::int64_t somma = 0;
                    // Starts above the thousands place (1 000 000), so the first term passes the
                    // test below for any place up to thousands.
                    std::int64_t prima = 10'000'000;
                    for (const Termine& t : e.ordinati) {
                        EXPECT_TRUE(t.daRiempire);
                        EXPECT_TRUE(t.valore.eIntero());
                        EXPECT_GE(t.valore.parteIntera(), 1);
                        EXPECT_LE(t.valore.parteIntera(), 9);
                        // Strictly falling places also rule out using one place twice. Zero digits
                        // have no term: 34,06 is 3 * 10000 + 4 * 1000 + 6 * 10 = 34060, with no
                        // tenths.
                        EXPECT_LT(M(t.posto), prima) << "orders out of order";
                        prima = M(t.posto);
                        somma += t.valore.parteIntera() * M(t.posto);
                    }
                    EXPECT_EQ(somma, M(e.termini[0].valore));
                });
}

TEST(NumeriComeDati, DecompositionIntoOrdersSumsToTheNumber) { ControllaScomposizione(7); }
TEST(NumeriComeDati, DecompositionIntoASumSumsToTheNumber) { ControllaScomposizione(8); }

TEST(NumeriComeDati, ADigitsValueIsItsPlaceInTheNumber) {
    SuCentomila(9, Operazione::ValoreCifra, [](const Esercizio& e) {
        ASSERT_EQ(e.termini.size(), 2u);
        const std::int64_t numero = M(e.termini[0].valore);
        const std::int64_t cifra = e.termini[1].valore.parteIntera();
        const std::int64_t posto = M(e.termini[1].posto);
        // Dividing by the place drops the digits to its right and % 10 drops those to its left:
        // 34060 / 1000 % 10 is 4, and the digit's value is then 4 * 1000.
        EXPECT_EQ(numero / posto % 10, cifra);
        EXPECT_EQ(M(e.risultato.valore), cifra * posto);
        const std::string cifre = std::to_string(numero);
        // The digit must occur once in the number, or the question would have two answers. The
        // search runs over the thousandths, so 34,06 is searched as 34060.
        EXPECT_EQ(std::count(cifre.begin(), cifre.end(), static_cast<char>('0' + cifra)), 1);
    });
}

TEST(NumeriComeDati, AFractionsValueIsItsDecimal) {
    SuCentomila(10, Operazione::Frazione, [](const Esercizio& e) {
        ASSERT_EQ(e.termini.size(), 2u);
        const std::int64_t n = e.termini[0].valore.parteIntera();
        const std::int64_t d = e.termini[1].valore.parteIntera();
        EXPECT_TRUE(d == 10 || d == 100 || d == 1000);
        // Multiplying across avoids a division: for 45/100 both sides are 45 000, from 45 * 1000
        // and 450 * 100.
        EXPECT_EQ(n * 1000, M(e.risultato.valore) * d);
        // Either the numerator or the decimal is left to fill in, never both and never neither.
        EXPECT_NE(e.termini[0].daRiempire, e.risultato.daRiempire) << "one blank";
    });
}

}  // namespace
}  // namespace schede
