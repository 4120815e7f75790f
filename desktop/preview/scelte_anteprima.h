// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preview's choices kept between runs (the settings' group "anteprima", beside the
// worksheet windows' choices, scelte_salvate.h): the layout, the side shown and how many
// different sheets; every page choice (segni, quadretti, ..., the words of a kept sheet's
// file); and each area's carrying choice. A first start, a spoilt settings file or a value not
// on offer gives the preview as it always opened: the first layout, the worksheets, one sheet,
// every page choice at its default and the carrying of the worksheet window.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/cambi.h"
#include "engine/core/scelte_pagina.h"
#include "engine/layout/elenco_impaginazioni.h"
#include "engine/layout/impaginazioni.h"

class QButtonGroup;
class QSpinBox;
class QWidget;

namespace schede {

struct ScelteAnteprima {
    pagine::Impaginazione impaginazione = pagine::Impaginazioni().front().quale;
    pagine::Lato lato = pagine::Lato::Scheda;
    int schede = 1;

    bool operator==(const ScelteAnteprima&) const = default;
};

/// The choices last kept, each on offer or else its default; `massimoSchede` is the most
/// sheets the preview offers.
ScelteAnteprima LeggiScelteAnteprima(int massimoSchede);
/// Keeps `scelte` for the next preview (unless the settings file cannot be read whole).
void SalvaScelteAnteprima(const ScelteAnteprima& scelte);

/// Sets the preview's controls (ids: Impaginazione and Lato) to the kept choices, and keeps
/// each choice the teacher makes from then on. A worksheet that was edited opens at «come la
/// stampa», the one layout that shows the edits; that is no choice of the teacher's and is not
/// kept. A layout the sheets cannot take is left to the preview, which falls back to the
/// first; the choice stays kept for the sheets that can.
void TieniScelteAnteprima(QButtonGroup* impaginazione, QButtonGroup* lato, QSpinBox* schede,
                          bool modificata);

/// The page choices last kept, each on offer or else its default (the size is the window's).
pagine::SceltePagina LeggiSceltePagina();

/// Shows the kept page choices on the preview `anteprima` with `mostra`, which leaves at its
/// default a choice the sheets cannot take (the choice stays kept for those that can); from
/// then on each page choice the teacher clicks is kept, as `scelte` reads it off the controls.
void TieniSceltePagina(QWidget* anteprima, const std::function<pagine::SceltePagina()>& scelte,
                       const std::function<void(const pagine::SceltePagina&)>& mostra);

/// The carrying last chosen in the preview of `area`'s sheets; "come capita" when none.
Cambi LeggiCambiAnteprima(std::string_view area);
/// Keeps each carrying choice the teacher clicks in `cambi` for the previews of `area`.
void TieniCambiAnteprima(QButtonGroup* cambi, const std::string& area);

}  // namespace schede
