// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One side of a set of sheets in one of the preview's layouts, laid out once: the preview
// paints its pages and the printer and the PDF files get the same pages.

#include <QByteArray>
#include <span>
#include <string>
#include <vector>

#include "engine/core/scheda.h"
#include "engine/layout/elenco_impaginazioni.h"
#include "engine/layout/pagine.h"

namespace schede {

/// "come la stampa" is the direct print's own pages, the teacher's edits included.
using pagine::Impaginazione;

class Documento {
  public:
    /// The worksheets or the corrections of `schede` with the page choices `scelte`. `testoPrima`
    /// is the first sheet's worksheet text as the teacher left it, which only "come la stampa"
    /// prints.
    Documento(Impaginazione impaginazione, pagine::Lato lato, std::span<const Scheda> schede,
              const std::string& testoPrima, const pagine::SceltePagina& scelte);

    /// The pages as the preview paints them.
    const pagine::Pagine& Pagine() const { return m_pagine; }

    struct Pdf {
        QByteArray dati;  ///< empty on failure
        int pagine = 0;
    };
    Pdf InPdf() const;

  private:
    pagine::Pagine m_pagine;
};

}  // namespace schede
