// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The five worksheet windows as data: each has its name, the area word the command-line tool
// uses for it, and its dispatch table from Tipo to generator.

#include <span>
#include <string_view>

#include "engine/core/nuova_scheda.h"

namespace schede {

/// One worksheet window's identity and generators.
struct FinestraStampa {
    std::string_view nome;  ///< e.g. "formStampaAddizioni"
    std::string_view area;  ///< e.g. "addizioni"
    int tipiPrevisti;       ///< how many kinds the window offers
    TabellaGeneratori generatori;
};

/// The five windows, in menu order: additions, subtractions, multiplications, divisions,
/// numbers.
std::span<const FinestraStampa> FinestreStampa();

/// The window of an area word, or nullptr.
const FinestraStampa* TrovaFinestra(std::string_view area);

}  // namespace schede
