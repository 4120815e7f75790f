// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "come la stampa" as the page model the preview paints: each sheet's text on the direct
// print's paper, line under line, each text from a new page. The one place the preview gets
// these pages from, so that the engine's own layout of them replaces it in one function.

#include <string>
#include <vector>

#include "engine/layout/pagine.h"

namespace schede {

/// `testi`: each sheet's text, already wrapped (InSerie), at `punti` points. The pages, lines
/// and places are those of DisegnaPagine on PaginaDiStampa(), the printer's.
pagine::Pagine PagineDiStampa(const std::vector<std::string>& testi, int punti);

}  // namespace schede
