// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sum or a difference of given numbers, taken from an exercise's values so that it can be
// written in columns on squared paper: each number's digits, its value exact, and the result.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/decimale.h"
#include "engine/core/esercizio.h"

namespace schede::pagine {

/// What the command line says when a sheet cannot be written in columns.
inline constexpr std::string_view kColonnaNonAdatta =
    "l'impaginazione in colonna è solo per le addizioni (tipi da 1 a 8), le sottrazioni "
    "(tipi da 1 a 8), le moltiplicazioni (tipi da 2 a 5) e le divisioni (tipi da 2 a 5): gli "
    "esercizi di questa scheda non si scrivono in colonna";

/// A number not below zero as the squares show it: no thousands points, no bare comma.
struct Numero {
    std::string intere;    ///< the whole part's digits, at least one ("0" for 0,5)
    std::string decimali;  ///< the digits after the comma, at most three; empty when whole
    Decimale valore;
    bool operator==(const Numero&) const = default;
};

/// The digits of a value not below zero, without trailing zeros after the comma.
Numero NumeroDi(Decimale valore);

/// "a + b [+ c …] = ___" or "a - b = ___" with a not below b.
struct Operazione {
    char segno = '+';
    std::vector<Numero> operandi;
    Numero risultato;  ///< the exercise's answer
};

/// The operation of an exercise that is a sum or a difference of given numbers not below zero
/// with its result as the one blank; a difference has two terms and is not negative. nullopt
/// otherwise.
std::optional<Operazione> InColonna(const Esercizio& esercizio);

}  // namespace schede::pagine
