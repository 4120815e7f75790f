// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one writer of exercises: the worksheet and correction texts of an exercise, and its parts
// (runs of fixed text and blanks with their answers) for the page layouts, all from its values.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/esercizio.h"

namespace schede {

/// A number as `scrittura` writes it: Formatta with its two masks, then Allinea.
///
/// **Example**: `ScriviNumero(Decimale::daIntero(5), {"##0", "##0.###", 4})` gives "   5".
std::string ScriviNumero(Decimale valore, const Scrittura& scrittura);

/// The worksheet's text of an exercise, blanks in place of the answers.
///
/// **Example**: 12 - 0,5 with the result as the blank gives "  12 -  0,5 = ___ ".
std::string TestoScheda(const Esercizio& esercizio);

/// The correction's text of an exercise, every answer written.
///
/// **Example**: the same exercise gives "  12 -  0,5 = 11,5".
std::string TestoCorrezione(const Esercizio& esercizio);

/// A run of words of an exercise, single-spaced and without padding, or a blank
/// (`daRiempire`) whose answer is `testo`.
struct Parte {
    std::string testo;
    bool daRiempire = false;
    bool operator==(const Parte&) const = default;
};

/// The exercise in parts, in the order it is written.
///
/// **Example**: 86,17 + 0,1 with the result as the blank gives `{{"86,17 + 0,1 ="},
/// {"86,27", true}}`.
std::vector<Parte> Parti(const Esercizio& esercizio);

/// The name of the order `posto` as the exercises write it, from "dak" (10.000) and "k" (1.000)
/// down to "m" (0,001); throws std::invalid_argument for any other value.
std::string_view NomeDelPosto(Decimale posto);

/// How the operator of an operation is written between two terms: " + ", " - ", " x ", " : ".
std::string_view Operatore(Operazione operazione);

/// How the relation of a Confronto is written: " < ", " = ", " > ".
std::string_view Simbolo(Relazione relazione);

}  // namespace schede
