// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/numbers/ordinare.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/dadi.h"
#include "engine/core/scheda.h"

namespace schede::numeri {
namespace {

// Draws a short list of decimals that are easy to misorder, then stores it twice in the exercise:
// as drawn for the question, and sorted as blanks for the answer. The direction asked for goes
// into the draw as well as the sort, because a list already in that order is refused. Both kinds
// share one function and differ only in the direction and its message.
constexpr Scrittura kNumero = SoloDecimale(maschera::DecimaleSemplice);
constexpr Forma kFormaOrdinamento{"____", ""};

struct Verso {
    bool decrescente;
    std::string_view messaggio;
};
constexpr Verso kCrescente{false, "Metti in ordine dal minore al maggiore"};
constexpr Verso kDecrescente{true, "Metti in ordine dal maggiore al minore"};

// Reading the list backwards turns the ascending test into a descending one. Equal neighbours pass
// as ordered, but the draw has already refused them.
bool InOrdine(const std::vector<Decimale>& numeri, bool decrescente) {
    return decrescente ? std::is_sorted(numeri.rbegin(), numeri.rend())
                       : std::is_sorted(numeri.begin(), numeri.end());
}

// Takes the list by value because it sorts it to bring equal numbers together; the caller's drawn
// order must survive.
bool TuttiDiversi(std::vector<Decimale> numeri) {
    std::sort(numeri.begin(), numeri.end());
    return std::adjacent_find(numeri.begin(), numeri.end()) == numeri.end();
}

void FaiScheda(Contesto& c, const Verso& verso) {
    Griglia(c, verso.messaggio, [&] {
        const std::vector<Decimale> numeri = EstraiOrdinamento(c.caso, verso.decrescente);
        // Sorts a copy, since the question still needs the numbers in the order drawn.
        std::vector<Decimale> ordinati = numeri;
        std::sort(ordinati.begin(), ordinati.end());
        if (verso.decrescente) std::reverse(ordinati.begin(), ordinati.end());
        Esercizio esercizio{
            .operazione = Operazione::Ordinamento,
            .relazione = verso.decrescente ? Relazione::Maggiore : Relazione::Minore,
            .forma = kFormaOrdinamento};
        for (const Decimale n : numeri) esercizio.termini.push_back(Termine{n, kNumero});
        for (const Decimale n : ordinati) esercizio.ordinati.push_back(Termine{n, kNumero, true});
        return esercizio;
    });
}

}  // namespace

std::vector<Decimale> EstraiOrdinamento(SorgenteCasuale& caso, bool decrescente) {
    for (;;) {
        const auto quanti = static_cast<std::size_t>(4 + Dado(caso, 2));
        const Decimale w = Decimale::daIntero(Dado(caso, 10));
        const std::int64_t d = 1 + Dado(caso, 9);
        const std::int64_t k = 1 + Dado(caso, 9);
        // With w = 0 and a die of 0 the whole number would be 0, so it is raised to 1.
        const Decimale intero =
            std::max(w + Decimale::daIntero(Dado(caso, 2)), Decimale::daIntero(1));
        const std::int64_t m = 1 + Dado(caso, 999);
        // With w = 0, d = 5 and k = 5 the first four are 0,5, 0,05, 0,505 and 0,45. The fourth
        // stays above w even at its lowest, d = 1 and k = 9, where it adds 0,01.
        std::array<Decimale, 6> candidati{
            w + Decimale::daMillesimi(100 * d),
            w + Decimale::daMillesimi(10 * d),
            w + Decimale::daMillesimi(101 * d),
            w + Decimale::daMillesimi(100 * d - 10 * k),
            intero,
            w + Decimale::daMillesimi(m),
        };
        // Place i may be swapped with itself, which is why the die has i + 1 faces; with i faces
        // some orders could never come out.
        for (std::size_t i = candidati.size() - 1; i > 0; --i) {
            const auto j = static_cast<std::size_t>(Dado(caso, static_cast<std::int64_t>(i) + 1));
            std::swap(candidati[i], candidati[j]);
        }
        std::vector<Decimale> numeri(candidati.begin(),
                                     candidati.begin() + static_cast<std::ptrdiff_t>(quanti));
        // Candidates can coincide: d = 1 and k = 9 make both w + 10 * d and w + 100 * d - 10 * k,
        // in thousandths, equal to w + 0,01. Only the numbers taken are compared, so a clash with
        // one left out does no harm.
        if (TuttiDiversi(numeri) && !InOrdine(numeri, decrescente)) return numeri;
    }
}

void FaiScheda4(Contesto& c) { FaiScheda(c, kCrescente); }
void FaiScheda5(Contesto& c) { FaiScheda(c, kDecrescente); }

}  // namespace schede::numeri
