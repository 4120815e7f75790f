// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// NuovaScheda: empties both texts and calls the window's generator for the type in Tipo.

#include <span>

#include "engine/core/scheda.h"

namespace schede {

/// A generator: appends one whole sheet (header and grid) to the context's texts.
using Generatore = void (*)(Contesto&);

/// A window's dispatch table: entry i is the generator of Tipo i + 1.
using TabellaGeneratori = std::span<const Generatore>;

/// Empties both texts, then calls the generator of stato.Tipo from `tabella`. A Tipo the
/// table has no generator for leaves both texts empty.
void NuovaScheda(Contesto& contesto, TabellaGeneratori tabella);

}  // namespace schede
