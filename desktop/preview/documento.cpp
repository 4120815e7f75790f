// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/preview/documento.h"

#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"

namespace schede {

namespace {

// The widths the PDF writer draws with, so that every blank covers its answer on paper.
const pagine::MisuraTesto& Misura(bool leggibile) {
    static const pagine::MisuraCairo misura;
    static const pagine::MisuraCairo leggibili(pagine::kAltaLeggibilita);
    return leggibile ? leggibili : misura;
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
    // High legibility sets the tidy and the column layouts; "come la stampa" keeps the
    // printer's font.
    pagine::SceltePagina proprie_scelte = scelte;
    proprie_scelte.altaLeggibilita =
        scelte.altaLeggibilita &&
        (impaginazione == Impaginazione::Tabella || impaginazione == Impaginazione::Colonna);
    m_pagine = pagine::Impagina(pagine::VoceDi(impaginazione), schede, lato, proprie_scelte,
                                Misura(proprie_scelte.altaLeggibilita));
}

Documento::Pdf Documento::InPdf() const {
    return {QByteArray::fromStdString(pagine::PdfDi(m_pagine)), m_pagine.quante};
}

}  // namespace schede
