// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/preview/documento.h"

#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"

namespace schede {

namespace {

// The widths the PDF writer draws with, so that every blank covers its answer on paper.
const pagine::MisuraTesto& Misura() {
    static const pagine::MisuraCairo misura;
    return misura;
}

}  // namespace

Documento::Documento(Impaginazione impaginazione, pagine::Lato lato, std::span<const Scheda> schede,
                     const std::string& testoPrima, const pagine::SceltePagina& scelte) {
    // "come la stampa" prints the first worksheet as the teacher left it.
    std::vector<Scheda> proprie;
    if (impaginazione == Impaginazione::Stampa && lato == pagine::Lato::Scheda && !schede.empty()) {
        proprie.assign(schede.begin(), schede.end());
        proprie.front().scheda = testoPrima;
        schede = proprie;
    }
    m_pagine = pagine::VoceDi(impaginazione).impagina(schede, lato, scelte, Misura());
}

Documento::Pdf Documento::InPdf() const {
    return {QByteArray::fromStdString(pagine::PdfDi(m_pagine)), m_pagine.quante};
}

}  // namespace schede
