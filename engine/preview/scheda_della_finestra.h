// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a worksheet window hands to its preview.

#include <string>

#include "engine/core/cambi.h"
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
};

}  // namespace schede
