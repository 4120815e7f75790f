// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's choices in a worksheet window, kept between runs with QSettings in the
// desktop's usual place (~/.config/schede/schede.conf), one group per area. A first start, a
// file that is missing, unreadable or spoilt, or a value that is not on offer gives the
// defaults; a file that cannot be read whole is never written over.

#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <optional>

#include "engine/core/grandezze_scheda.h"

namespace schede {

/// Every value kept in `gruppo`; none when there are none or the file cannot be read whole.
QVariantMap LeggiGruppo(const QString& gruppo);
/// Keeps `valori` in `gruppo` beside its other values, unless the file cannot be read whole.
void SalvaGruppo(const QString& gruppo, const QVariantMap& valori);
/// The whole number `valori` hold for `chiave`, or nothing.
std::optional<int> Intero(const QVariantMap& valori, const QString& chiave);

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
