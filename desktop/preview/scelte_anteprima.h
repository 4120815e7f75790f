// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preview's choices kept between runs (the settings' group "anteprima", beside the
// worksheet windows' choices, scelte_salvate.h): the layout, the side shown and how many
// different sheets. A first start, a spoilt settings file or a value not on offer gives the
// preview as it always opened: the first layout, the worksheets, one sheet.

#include "engine/layout/elenco_impaginazioni.h"
#include "engine/layout/impaginazioni.h"

class QButtonGroup;
class QSpinBox;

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

}  // namespace schede
