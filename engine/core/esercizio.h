// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An exercise as data. A generator draws its numbers and returns each exercise as values: what
// is asked (the operation), every number exact (Decimale) with the way it is written (its
// masks and width), the answer, and which places the pupil fills in. One writer
// (scrivi_esercizio.h) makes the worksheet and correction texts from these values; the page
// layouts read the values, never the texts.
//
// The shapes, as the correction writes them:
//   Somma, Differenza, Prodotto, Quoziente: the terms joined by the operator, " = ", the
//       result: "12 + 0,5 = 12,5", "3,5 x 100 = 350", "7 : 10 = 0,7".
//   Confronto: two terms and the relation between them: "3,5 > 2,9"; the answer is the
//       relation, the result is unused.
//   Composizione: the terms are counts of place values (Termine::posto: 100 for hundreds,
//       0,001 for thousandths), the result the number they make: "h 3 u 5 = 305".
//   Ordinamento: the terms are the list as drawn, `ordinati` the same numbers in the order
//       asked, `relazione` the sign between them (Minore: from the smallest):
//       "0,5;  0,05;  0,45  →  0,05  <  0,45  <  0,5".
//   Arrotondamento: the one term is the number, its `posto` the place rounded to (1, 0,1 or
//       0,01), the result the rounded number: "3,456 al decimo ≈ 3,5".
//   Scomposizione, ScomposizioneInSomma: the one term is the number, `ordinati` its digits
//       that are not 0, each a count of its place (Termine::posto), highest first, each a
//       blank: the digits before their orders "34,06 = 3 da  4 u  6 c", or the orders'
//       values "34,06 = 30  +  4  +  0,06".
//   ValoreCifra: the number, then one of its digits as a count of its place (Termine::posto;
//       its daRiempire: the place's name a blank), the result the digit's value:
//       "34,56: la cifra 5 vale 0,5 = 5 d".
//   Frazione: a numerator and a power of ten below it, the result the decimal they make:
//       "3/10 = 0,3"; with the numerator the blank it is written from the decimal,
//       "0,07 = 7 / 100".
// Any number, a term or the result, can be a blank; so can the relation of a Confronto.
//
// New kinds fit so: products and quotients of decimals are Prodotto and Quoziente with any
// terms; rounding, an operation with the number as its term, the place in `posto` and the
// rounded number as the result; decomposing, a Composizione whose counts are the blanks;
// ordering a list, an operation whose terms are the list as drawn and whose answer is the list
// sorted (one blank per place); a fraction with a power of ten below, a Quoziente of whole
// terms whose result is the decimal. Each new shape adds its case to the writer, one place.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/decimale.h"
#include "engine/core/maschere.h"

namespace schede {

/// What an exercise asks.
enum class Operazione : std::uint8_t {
    Somma,
    Differenza,
    Prodotto,
    Quoziente,
    Confronto,
    Composizione,
    Ordinamento,
    Arrotondamento,
    Scomposizione,
    ScomposizioneInSomma,
    ValoreCifra,
    Frazione,
};

/// How a number is written: `intera` for a whole value, `decimale` for the rest, then padded
/// with spaces in front to `larghezza` characters (0: never).
struct Scrittura {
    std::string_view intera = maschera::Intera;
    std::string_view decimale = maschera::DecimaleSemplice;
    int larghezza = 0;
    bool operator==(const Scrittura&) const = default;
};

/// A decimal mask for every value: a whole one is written with the mask's whole part, so it
/// never ends with a bare comma ("808", not "808,").
constexpr Scrittura SoloDecimale(std::string_view decimale, int larghezza = 0) {
    return Scrittura{decimale.substr(0, decimale.find('.')), decimale, larghezza};
}

/// One number of an exercise.
struct Termine {
    Decimale valore;
    Scrittura scrittura{};
    bool daRiempire = false;  ///< a blank on the worksheet; the correction writes the number
    /// Composizione: the place value counted; Arrotondamento: the place rounded to.
    Decimale posto = Decimale::daIntero(1);
    bool operator==(const Termine&) const = default;
};

/// The answer of a Confronto: the first term is below, equal to or above the second.
enum class Relazione : std::uint8_t { Minore, Uguale, Maggiore };

/// The relation of `a` to `b`.
constexpr Relazione Confronta(Decimale a, Decimale b) {
    if (a < b) return Relazione::Minore;
    return a == b ? Relazione::Uguale : Relazione::Maggiore;
}

/// The few texts in which the kinds' exercises differ besides their numbers: how a blank looks
/// on the worksheet and what the correction writes after the exercise.
struct Forma {
    std::string_view spazio = "___ ";  ///< every blank of the worksheet
    std::string_view coda{};           ///< after the correction's exercise
    bool operator==(const Forma&) const = default;
};

/// One exercise: what it asks, its numbers and its answer.
///
/// **Example**: "  12 -  0,5 = ___ " on the worksheet and "  12 -  0,5 = 11,5" on the
/// correction are `Esercizio{.operazione = Operazione::Differenza, .termini = {{12, kOperando},
/// {0,5, kOperando}}, .risultato = {11,5, SoloDecimale("#,##0.###"), true}}`, with
/// `kOperando = {"###,##0", "##0.###", 4}` (the numbers as Decimale); a kind whose blanks or
/// endings differ sets `.forma`.
struct Esercizio {
    Operazione operazione = Operazione::Somma;
    std::vector<Termine> termini{};
    Termine risultato{};                      ///< the answer, unless a Confronto
    Relazione relazione = Relazione::Uguale;  ///< a Confronto's answer
    bool relazioneDaRiempire = false;         ///< a Confronto's blank
    Forma forma{};
    /// An Ordinamento's answer, in order; a Scomposizione's orders.
    std::vector<Termine> ordinati{};
    bool operator==(const Esercizio&) const = default;
};

}  // namespace schede
