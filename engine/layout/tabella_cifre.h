// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "in tabella delle cifre": the place-value table of the numbers area. One table per sheet,
// the orders' names over its columns ("k h da u , d c m", only those the sheet needs), one row
// per exercise: the exercise's given text, then a square per order for the number's digits.
//
// Use:
//     if (AdattaAllaTabellaDelleCifre(scheda))
//         pagine = ImpaginaTabellaDelleCifre(schede, Lato::Correzione, 12, misura);

#include <span>
#include <string_view>

#include "engine/core/scheda.h"
#include "engine/layout/impaginazioni.h"

namespace schede::pagine {

/// What the command line says when a sheet has no place in the table of the digits.
inline constexpr std::string_view kCifreNonAdatta =
    "l'impaginazione in tabella delle cifre è solo per i numeri dei tipi 1 e 2 (comporre il "
    "numero), 7 e 8 (scomporre il numero) e 9 (valore della cifra): gli esercizi di questa "
    "scheda non si scrivono nella tabella delle cifre";

/// Whether every exercise of the sheet composes a number, decomposes one or asks the value of
/// one of its digits, the number from 0 to 99.999,999.
bool AdattaAllaTabellaDelleCifre(const Scheda& scheda);

/// Lays out the sheets, each a table of its digits. Only for sheets that
/// AdattaAllaTabellaDelleCifre accepts; throws std::invalid_argument with kCifreNonAdatta for
/// another.
Pagine ImpaginaTabellaDelleCifre(std::span<const Scheda> schede, Lato lato,
                                 const SceltePagina& scelte, const MisuraTesto& misura);

}  // namespace schede::pagine
