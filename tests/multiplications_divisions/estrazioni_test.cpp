// SPDX-License-Identifier: GPL-3.0-or-later

// The draws of the multiplications and divisions of decimals, from outside: every operand in
// the range its kind states and every allowed value reached, exact answers, and the working
// in column checked against the oracle, over many exercises per kind.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/divisione_in_colonna.h"
#include "engine/core/moltiplicazione_in_colonna.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/divisions/divisioni.h"
#include "engine/exercises/multiplications/moltiplicazioni.h"
#include "engine/exercises/multiplications/numero_della_forma.h"
#include "tests/multiplications_divisions/oracolo.h"
#include "tests/support/sorgente_scriptata.h"

namespace schede {
namespace {

using test::Scrivi;

// Draws many exercises of each kind and holds them against rules written again here, independently
// of the code that draws. The allowed operands are listed by brute force in thousandths, through
// predicates on their digits and decimals, and compared with the values that came out. Each drawn
// exercise is also worked in column and handed to the oracle at once, while the sets of values
// seen are judged after the last draw. The number forms are tested apart with a scripted source,
// which tries each face once and leaves nothing to chance.
constexpr int kEsercizi = 100'000;

int Cifre(Decimale x) { return static_cast<int>(Scrivi(x).cifre.size()); }
int Decimali(Decimale x) { return Scrivi(x).decimali; }

// Every value up to `massimo` included, in steps of `passo` thousandths, that `ammesso` accepts.
std::set<std::int64_t> Ammessi(std::int64_t massimo, std::int64_t passo,
                               const std::function<bool(Decimale)>& ammesso) {
    std::set<std::int64_t> valori;
    // Starting from one step leaves zero out, and `massimo` is in units while m is in thousandths:
    // with 10 and 100 the candidates are 0.1, 0.2 and so on up to 10.
    for (std::int64_t m = passo; m <= massimo * 1000; m += passo) {
        if (ammesso(Decimale::daMillesimi(m))) valori.insert(m);
    }
    return valori;
}

// The operands the kinds may take, as their buttons' descriptions state them.
bool NumeroDecimale(Decimale x, int cifreMin, int cifreMax, int decimaliMin, int decimaliMax) {
    // Digits and decimals are bounded separately, both ends included, and powers of ten are
    // refused whatever the bounds.
    return Cifre(x) >= cifreMin && Cifre(x) <= cifreMax && Decimali(x) >= decimaliMin &&
           Decimali(x) <= decimaliMax && !test::PotenzaDiDieci(x);
}
bool Intero(schede::Decimale x, std::int64_t basso, std::int64_t alto) {
    // Both ends are included. Ten and its multiples are accepted here, so a kind that refuses them
    // must say so in its own predicate.
    return x.eIntero() && x.parteIntera() >= basso && x.parteIntera() <= alto;
}

TEST(NumeroDellaForma, EveryFaceGivesADistinctNumberOfTheFormAndAllAreReached) {
    struct Caso {
        FormaNumero forma;
        std::int64_t massimo;
    };
    for (const Caso caso :
         {Caso{{1, 0}, 9}, Caso{{2, 0}, 99}, Caso{{3, 0}, 999}, Caso{{2, 1}, 10}, Caso{{3, 1}, 100},
          Caso{{3, 2}, 10}, Caso{{4, 1}, 1000}, Caso{{4, 2}, 100}}) {
        SCOPED_TRACE(std::to_string(caso.forma.cifre) + " digits, " +
                     std::to_string(caso.forma.decimali) + " decimals");
        // The step is the smallest decimal of the form, in thousandths: 10 for two decimals, 100
        // for one, 1000 for whole numbers. A coarser step would miss values that the draw can
        // give.
        const std::int64_t passo = caso.forma.decimali == 2   ? 10
                                   : caso.forma.decimali == 1 ? 100
                                                              : 1000;
        // For one digit and no decimals this leaves 2 to 9, hence eight faces.
        const std::set<std::int64_t> attesi = Ammessi(caso.massimo, passo, [&](schede::Decimale x) {
            return Cifre(x) == caso.forma.cifre && Decimali(x) == caso.forma.decimali &&
                   !test::PotenzaDiDieci(x) && x != schede::Decimale::daIntero(1);
        });
        std::set<std::int64_t> ottenuti;
        const auto facce = static_cast<std::int64_t>(attesi.size());
        for (std::int64_t f = 0; f < facce; ++f) {
            // A source that holds a single face, the f-th of `facce`; nothing must remain in it
            // afterwards, so the form is drawn with exactly that one value.
            test::SorgenteScriptata caso_({test::Faccia(f, facce)});
            ottenuti.insert(NumeroDellaForma(caso_, caso.forma).millesimi());
            ASSERT_EQ(caso_.Rimaste(), 0u);
        }
        // There are as many draws as expected values, so two faces giving the same number would
        // leave another one missing and the sets would differ.
        EXPECT_EQ(ottenuti, attesi);
    }
}

// What one kind may draw: each operand's allowed values (up to a bound, in steps of its
// smallest decimal), and whether the first must be reached whole within the run (a factor of
// up to four digits has too many values for that; its faces are all reached above).
struct Ambito {
    std::function<bool(schede::Decimale)> primo;
    std::int64_t massimoPrimo;
    std::int64_t passoPrimo;
    // When false, only the count of the first operand is skipped; its values must still all be
    // allowed.
    bool primoTuttiRaggiunti;
    std::function<bool(schede::Decimale)> secondo;
    std::int64_t massimoSecondo;
    std::int64_t passoSecondo;
};

// Checks first that nothing outside the range was drawn, then that nothing inside it was left out.
void ControllaRaggiunti(const char* cosa, const std::set<std::int64_t>& visti, const Ambito& a,
                        bool primo) {
    const auto& ammesso = primo ? a.primo : a.secondo;
    for (const std::int64_t m : visti) {
        EXPECT_TRUE(ammesso(schede::Decimale::daMillesimi(m)))
            << cosa << " " << m << " thousandths";
    }
    if (primo && !a.primoTuttiRaggiunti) return;
    const std::set<std::int64_t> tutti = primo ? Ammessi(a.massimoPrimo, a.passoPrimo, ammesso)
                                               : Ammessi(a.massimoSecondo, a.passoSecondo, ammesso);
    // The values seen were all accepted above, so equal counts mean equal sets. This holds as long
    // as the bound and the step of the Ambito cover everything its predicate accepts.
    EXPECT_EQ(visti.size(), tutti.size()) << cosa << ": not every allowed value is drawn";
}

class Moltiplicazioni : public ::testing::TestWithParam<int> {};

TEST_P(Moltiplicazioni, DrawsStayInTheirRangesReachThemAllAndWorkOutExactly) {
    const int tipo = GetParam();
    const auto decimale23 = [](schede::Decimale x) { return NumeroDecimale(x, 2, 3, 1, 2); };
    const auto unDecimale = [](schede::Decimale x) { return NumeroDecimale(x, 2, 2, 1, 1); };
    const Ambito ambiti[] = {
        {[](schede::Decimale x) { return NumeroDecimale(x, 2, 4, 1, 2); }, 999, 10, false,
         [](schede::Decimale x) { return Intero(x, 2, 9); }, 9, 1000},
        {decimale23, 100, 10, true,
         [](schede::Decimale x) { return Intero(x, 11, 99) && x.parteIntera() % 10 != 0; }, 99,
         1000},
        {[](schede::Decimale x) { return Intero(x, 10, 999) && !test::PotenzaDiDieci(x); }, 999,
         1000, true, unDecimale, 10, 100},
        {decimale23, 100, 10, true, unDecimale, 10, 100},
    };
    // The entries follow the kinds from 2 to 5, so their order matters: kind 4 takes the third, a
    // whole number up to 999 by a number with one decimal.
    const Ambito& ambito = ambiti[tipo - 2];
    // A fixed seed, different for each kind, makes a failure come back the same at the next run.
    SorgentePseudoCasuale caso(static_cast<std::uint64_t>(tipo) * 7919);
    std::set<std::int64_t> primi;
    std::set<std::int64_t> secondi;
    std::set<std::pair<int, int>> forme;
    for (int i = 0; i < kEsercizi; ++i) {
        const moltiplicazioni::Fattori f = moltiplicazioni::EstraiFattori(tipo, caso);
        primi.insert(f.primo.millesimi());
        secondi.insert(f.secondo.millesimi());
        forme.insert({Cifre(f.primo), Decimali(f.primo)});
        // Three decimals together at most, so that the product can be held exactly in thousandths.
        ASSERT_LE(Decimali(f.primo) + Decimali(f.secondo), 3);
        const MoltiplicazioneInColonna lavoro = IncolonnaMoltiplicazione(f.primo, f.secondo);
        const schede::Decimale prodotto = Valore(lavoro.prodotto);
        // Two thousandths multiplied give millionths, hence the 1000 on the left: for 2.5 x 3 it
        // is 7500 * 1000 = 2500 * 3000. The factors are widened before multiplying, so the
        // products cannot overflow.
        ASSERT_EQ(static_cast<__int128>(prodotto.millesimi()) * 1000,
                  static_cast<__int128>(f.primo.millesimi()) * f.secondo.millesimi());
        test::ControllaMoltiplicazione(f.primo, f.secondo, prodotto, lavoro);
        // The oracle's check may record a failure without ending the test; stopping here names the
        // first pair that fails and avoids repeating the message over the remaining draws.
        if (::testing::Test::HasFailure()) {
            FAIL() << "kind " << tipo << ": " << f.primo.millesimi() << " x "
                   << f.secondo.millesimi() << " thousandths";
        }
    }
    ControllaRaggiunti("first factor", primi, ambito, true);
    ControllaRaggiunti("second factor", secondi, ambito, false);
    if (tipo == 2) {  // every form of the first factor: 2 to 4 digits, 1 or 2 decimals
        const std::set<std::pair<int, int>> tutte{{2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}};
        EXPECT_EQ(forme, tutte);
    }
}

// The end of Range is excluded: kinds 2 to 5, one for each entry of ambiti.
INSTANTIATE_TEST_SUITE_P(Tipi, Moltiplicazioni, ::testing::Range(2, 6));

class Divisioni : public ::testing::TestWithParam<int> {};

TEST_P(Divisioni, DrawsStayInTheirRangesReachThemAllAndEndExactly) {
    const int tipo = GetParam();
    const auto quoziente12 = [](schede::Decimale x) { return NumeroDecimale(x, 2, 3, 1, 2); };
    // Kind 3 is checked on its own below: its quotient follows from the dividend.
    const Ambito ambiti[] = {
        {quoziente12, 100, 10, true, [](schede::Decimale x) { return Intero(x, 2, 9); }, 9, 1000},
        {[](schede::Decimale x) { return Decimali(x) >= 1 && Decimali(x) <= 3; }, 999, 1, false,
         [](schede::Decimale x) {
             // Only these divisors are allowed: 3, 7 and 9 would be whole numbers in the same span
             // but must never come out.
             return x.eIntero() && std::set<std::int64_t>{2, 4, 5, 6, 8}.contains(x.parteIntera());
         },
         8, 1000},
        {quoziente12, 100, 10, true, [](schede::Decimale x) { return Intero(x, 11, 25); }, 25,
         1000},
        {[](schede::Decimale x) {
             return (Intero(x, 2, 99) && x.parteIntera() != 10) || NumeroDecimale(x, 2, 3, 1, 1);
         },
         100, 100, true,
         [](schede::Decimale x) {
             // Exactly one decimal, from 0.2 to 9.9: a whole divisor inside these bounds is
             // refused as well.
             return Decimali(x) == 1 && x >= schede::Decimale::daMillesimi(200) &&
                    x <= schede::Decimale::daMillesimi(9900);
         },
         10, 100},
    };
    const Ambito& ambito = ambiti[tipo - 2];
    SorgentePseudoCasuale caso(static_cast<std::uint64_t>(tipo) * 104729);
    std::set<std::int64_t> quozienti;
    std::set<std::int64_t> divisori;
    std::set<std::pair<std::int64_t, std::int64_t>> interi;  // kind 3: divisor and dividend
    for (int i = 0; i < kEsercizi; ++i) {
        const divisioni::Divisione d = divisioni::EstraiDivisione(tipo, caso);
        quozienti.insert(d.quoziente.millesimi());
        divisori.insert(d.divisore.millesimi());
        if (tipo == 2 || tipo == 4) {
            ASSERT_FALSE(d.dividendo.eIntero()) << "a decimal dividend is whole";
        }
        if (tipo == 3) {
            // The divisor is stored in units and the dividend in thousandths; the set built after
            // the loop must use the same mix for the two to be comparable.
            interi.insert({d.divisore.parteIntera(), d.dividendo.millesimi()});
            ASSERT_TRUE(d.dividendo.eIntero());
            ASSERT_GT(d.dividendo, d.divisore);
            ASSERT_LE(d.dividendo, schede::Decimale::daIntero(999));
            // A dividend that the divisor divides exactly would have a whole quotient, which this
            // kind excludes.
            ASSERT_NE(d.dividendo.parteIntera() % d.divisore.parteIntera(), 0);
        }
        const DivisioneInColonna lavoro = IncolonnaDivisione(d.dividendo, d.divisore);
        test::ControllaDivisione(d.dividendo, d.divisore, d.quoziente, lavoro);
        if (::testing::Test::HasFailure()) {
            FAIL() << "kind " << tipo << ": " << d.dividendo.millesimi() << " : "
                   << d.divisore.millesimi() << " thousandths";
        }
    }
    // For kind 3 this checks only that the quotients have one to three decimals; whether all of
    // them are reached is settled by the pairs below.
    ControllaRaggiunti("quotient", quozienti, ambito, true);
    ControllaRaggiunti("divisor", divisori, ambito, false);
    if (tipo == 3) {  // every whole dividend above each divisor whose quotient ends, up to 999
        std::set<std::pair<std::int64_t, std::int64_t>> tutti;
        for (const std::int64_t divisore : {2, 4, 5, 6, 8}) {
            for (std::int64_t n = divisore + 1; n <= 999; ++n) {
                // The quotient ends within three decimals when a thousand times the dividend is a
                // multiple of the divisor: 9 : 6 does, as 9000 leaves 0 and the quotient is 1.5,
                // while 7 : 6 does not, as 7000 leaves 4.
                const bool finisce = (n * 1000) % divisore == 0;
                if (n % divisore != 0 && finisce) tutti.insert({divisore, n * 1000});
            }
        }
        // Compared as whole sets, so both a pair that should not be drawn and one never drawn make
        // it fail.
        EXPECT_EQ(interi, tutti);
    }
}

INSTANTIATE_TEST_SUITE_P(Tipi, Divisioni, ::testing::Range(2, 6));

}  // namespace
}  // namespace schede
