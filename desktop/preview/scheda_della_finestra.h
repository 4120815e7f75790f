// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a worksheet window hands to its preview.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/cambi.h"
#include "engine/core/file_scheda.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/stato_condiviso.h"

namespace schede {

struct SchedaDellaFinestra {
    Scheda scheda;            ///< as the window made it
    std::string testoScheda;  ///< the worksheet text as it stands, the teacher's edits included
    TabellaGeneratori generatori;
    StatoCondiviso stato;             ///< kind, rows, columns and size of the sheet
    SorgenteCasuale& caso;            ///< where the other sheets of a set are drawn from
    Cambi cambi = Cambi::Qualsiasi;   ///< the carrying the window's sheet was made with
    CambiPossibili cambiPossibili{};  ///< the carrying choices of its kind

    /// "Salva scheda…" and "Apri scheda…" of the preview. The sheet as a kept file holds it
    /// (with the whole set and its layout when the window opened one); none when the sheet
    /// has no number, and then the preview keeps no file.
    std::optional<SchedaSalvata> conservata{};
    /// `conservata` is a set the window opened from a file: the preview opens at its layout
    /// and with all its sheets.
    bool aperta = false;
    std::string descrizione{};  ///< the kind in words, for the file's reader
    std::string area{};         ///< the window's area, whose carrying choice the preview keeps
    TipiDellArea tipi{};        ///< to check a file opened
    /// Opens a kept sheet in the worksheet window, which shows its preview again.
    std::function<void(const SchedaSalvata&)> apri{};
};

}  // namespace schede
