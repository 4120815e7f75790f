// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The page layouts of a set of sheets. Each takes the sheets as the grid made them and gives
// every run of text and line with its place; the worksheet and the correction of a set come
// out as twins: the same pages, every exercise at the same place.
//
// Use:
//     const TestoQt misura;  // or any MisuraTesto that answers with the drawing font
//     Pagine fogli = ImpaginaTabella(schede, Lato::Scheda, 12, misura);
//     Pagine risposte = ImpaginaTabella(schede, Lato::Correzione, 12, misura);

#include <span>
#include <string>
#include <vector>

#include "engine/core/scheda.h"
#include "engine/layout/misura.h"
#include "engine/layout/pagine.h"
#include "engine/layout/scelte_pagina.h"

namespace schede::pagine {

enum class Lato { Scheda, Correzione };

/// "in tabella": the exercises in aligned columns, a blank as wide as its answer.
Pagine ImpaginaTabella(std::span<const Scheda> schede, Lato lato, const SceltePagina& scelte,
                       const MisuraTesto& misura);

/// Whether every exercise of the sheet is a sum or a difference of given numbers, so that it
/// can be written in columns on squared paper.
bool AdattaAllaColonna(const Scheda& scheda);

/// "in colonna": each sum or difference written in columns on squares of 4, 5 or 10 mm (the
/// choices say which, where the signs go, and what else the squares hold). Only for sheets
/// that AdattaAllaColonna accepts.
Pagine ImpaginaColonna(std::span<const Scheda> schede, Lato lato, const SceltePagina& scelte,
                       const MisuraTesto& misura);

/// "Correzioni compatte": the answers of every sheet of the set, "Scheda k: 1) 12,5
/// 2) 3,08 ...", one sheet after the other, several to a page, in reading order.
Pagine ImpaginaCorrezioniCompatte(std::span<const Scheda> schede, const SceltePagina& scelte,
                                  const MisuraTesto& misura);

/// The answers of an exercise as the compact key writes them: its blanks' answers, " / "
/// between two.
std::string RisposteDi(const Esercizio& esercizio);

/// "come la stampa": the direct print's own pages. Each of `testi` (UTF-8, already wrapped by
/// SpezzaRighe, lines ended by CR LF; a lone CR or LF also ends a line) starts a new page and
/// is written in the printer's font at `punti` points, one line below the other, going on to
/// a new page when a line no longer fits; a line wider than the page goes on on the lines
/// below. The teacher's edits are laid out as they are.
///
/// **Example**: `ImpaginaStampa({SpezzaRighe(scheda, kLarghezzaScheda)}, 12, misura)`.
Pagine ImpaginaStampa(const std::vector<std::string>& testi, int punti, const MisuraTesto& misura);

}  // namespace schede::pagine
