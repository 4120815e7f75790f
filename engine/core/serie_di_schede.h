// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A class set where every sheet has a seed of its own, so that one pupil's sheet can be made
// again alone (`schede-cli --seme S`) and a kept set names its sheets by their seeds.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/nuova_scheda.h"
#include "engine/core/scheda.h"
#include "engine/core/stato_condiviso.h"

namespace schede {

/// The sheets of a set with the seed of each.
struct SerieDiSchede {
    std::vector<Scheda> schede;
    std::vector<std::uint64_t> semi;
};

/// The one sheet that `seme` makes: what `schede-cli --seme` writes.
Scheda SchedaDelSeme(TabellaGeneratori tabella, Richiesta richiesta, std::uint64_t seme);

/// The sheet of each of `semi`, in order, each drawn from a copy of `stato` with its own
/// source seeded with its seed: the sheets are made side by side in a few threads.
std::vector<Scheda> SchedeDeiSemi(TabellaGeneratori tabella, const StatoCondiviso& stato,
                                  Cambi cambi, std::span<const std::uint64_t> semi);

/// `quante` sheets, as different as the kind allows: the first from `seme`, each next one from
/// the first seed after the last one used whose sheet differs from every earlier one (a
/// bounded number of tries, so that a kind with few sheets still gives a whole set).
///
/// **Example**: `SerieDaSeme(tabella, {.tipo = 1, .righe = 5, .colonne = 2}, 48213, 25)`.
SerieDiSchede SerieDaSeme(TabellaGeneratori tabella, Richiesta richiesta, std::uint64_t seme,
                          int quante);

/// The set that `semi` name, one sheet per seed, in order.
SerieDiSchede SerieDaiSemi(TabellaGeneratori tabella, Richiesta richiesta,
                           std::span<const std::uint64_t> semi);

}  // namespace schede
