// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's choices in a worksheet window, kept between runs with QSettings in the
// desktop's usual place (~/.config/schede/schede.conf), one group per area. A first start, a
// file that is missing, unreadable or spoilt, or a value that is not on offer gives the
// defaults; a file that cannot be read whole is never written over.

#include <QString>
#include <cstdint>

#include "engine/core/grandezze_scheda.h"

namespace schede {

/// The rows, columns and font size of a worksheet window.
struct ScelteFinestra {
    std::int16_t righe = kRighePredefinite;
    std::int16_t colonne = kColonnePredefinite;
    std::int16_t punti = kPuntiPredefiniti;

    bool operator==(const ScelteFinestra&) const = default;
};

/// The choices last kept for `gruppo` (an area), each on offer or else its default.
ScelteFinestra LeggiScelte(const QString& gruppo);

/// Keeps `scelte` for `gruppo`, unless the settings file cannot be read whole (then it is left
/// as it is, for the teacher or a technician to look at).
void SalvaScelte(const QString& gruppo, const ScelteFinestra& scelte);

}  // namespace schede
