// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// NuovaScheda: empties both texts and calls the window's generator for the type in Tipo;
// GeneraScheda does the same with shared variables of its own.

#include <span>

#include "engine/core/scheda.h"

namespace schede {

/// A generator: appends one whole sheet (header and grid) to the context's texts.
using Generatore = void (*)(Contesto&);

/// A window's dispatch table: entry i is the generator of Tipo i + 1.
using TabellaGeneratori = std::span<const Generatore>;

/// Empties both texts, then calls the generator of stato.Tipo from `tabella`. A Tipo outside
/// the table leaves both texts empty.
void NuovaScheda(Contesto& contesto, TabellaGeneratori tabella);

/// A sheet asked for outside the program's screens: its kind and size, as Tipo, Righe and
/// Colonne would hold them.
struct Richiesta {
    int tipo;
    int righe;
    int colonne;
    Cambi cambi = Cambi::Qualsiasi;  ///< carrying, for the kinds that offer the choice
};

/// Shared variables as a first start sets them, with `richiesta`'s kind and size.
StatoCondiviso StatoDellaRichiesta(const Richiesta& richiesta);

/// NuovaScheda over `testi` with shared variables of its own, set to `richiesta`: the command
/// line, the benchmarks and the tests make their sheets so.
///
/// **Example**: `Scheda testi; GeneraScheda(testi, tabella, caso, {.tipo = 2, .righe = 5,
/// .colonne = 2});`
void GeneraScheda(Scheda& testi, TabellaGeneratori tabella, SorgenteCasuale& caso,
                  Richiesta richiesta);

}  // namespace schede
