// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sum or a difference of given numbers, read from an exercise so that it can be written in
// columns on squared paper: each number's digits as the sheet writes them, its value exact,
// the result computed, never taken from the text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/decimale.h"
#include "engine/core/scheda.h"

namespace schede::pagine {

/// What the command line says when a sheet cannot be written in columns.
inline constexpr std::string_view kColonnaNonAdatta =
    "l'impaginazione in colonna è solo per le addizioni (tipi da 1 a 8) e le sottrazioni "
    "(tipi da 1 a 8): gli esercizi di questa scheda non si scrivono in colonna";

/// A number not below zero as the squares show it: no thousands points, no bare comma.
struct Numero {
    std::string intere;    ///< the whole part's digits, at least one ("0" for 0,5)
    std::string decimali;  ///< the digits after the comma, at most three; empty when whole
    Decimale valore;
    bool operator==(const Numero&) const = default;
};

/// Reads an Italian number: "1.234,56", "1234,5", "12," (a bare comma), "0,07". Thousands
/// points only between groups of three digits, at most three decimals. nullopt otherwise.
std::optional<Numero> LeggiNumero(std::string_view testo);

/// The digits of a value not below zero, without trailing zeros after the comma.
Numero NumeroDi(Decimale valore);

/// "a + b [+ c …] = ___" or "a - b = ___" with a not below b.
struct Operazione {
    char segno = '+';
    std::vector<Numero> operandi;
    Numero risultato;   ///< computed from the operands
    Decimale risposta;  ///< the correction's answer, as written in the cell
};

/// The operation of an exercise whose worksheet form is numbers joined by one sign, "=" and
/// one blank after it; a difference has two numbers and is not negative. nullopt otherwise.
std::optional<Operazione> LeggiOperazione(const Cella& cella);

}  // namespace schede::pagine
