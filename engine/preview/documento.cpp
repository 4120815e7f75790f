// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/preview/documento.h"

#include "engine/core/spezza_righe.h"
#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/printing/impaginazione.h"

namespace schede {

namespace {

// The widths the PDF writer draws with, so that every blank covers its answer on paper.
const pagine::MisuraTesto& Misura() {
    static const pagine::MisuraCairo misura;
    return misura;
}

}  // namespace

Documento::Documento(Impaginazione impaginazione, pagine::Lato lato, std::span<const Scheda> schede,
                     const std::string& testoPrima, int punti)
    : m_impaginazione(impaginazione), m_punti(punti) {
    switch (impaginazione) {
        case Impaginazione::Tabella:
            m_pagine = pagine::ImpaginaTabella(schede, lato, punti, Misura());
            break;
        case Impaginazione::Colonna:
            m_pagine = pagine::ImpaginaColonna(schede, lato, punti, Misura());
            break;
        case Impaginazione::Stampa:
            for (std::size_t i = 0; i < schede.size(); ++i) {
                const int k = static_cast<int>(i) + 1;
                const int n = static_cast<int>(schede.size());
                m_testi.push_back(
                    lato == pagine::Lato::Scheda
                        ? InSerie(i == 0 ? testoPrima : schede[i].scheda, kLarghezzaScheda, k, n)
                        : InSerie(schede[i].correzione, kLarghezzaCorrezione, k, n));
            }
            m_pagine = pagine::ImpaginaStampa(m_testi, punti, Misura());
            break;
    }
}

Documento::Pdf Documento::InPdf() const {
    if (m_impaginazione == Impaginazione::Stampa) {
        Pdf pdf;
        pdf.dati = PdfDi(m_testi, m_punti, &pdf.pagine);
        return pdf;
    }
    return {QByteArray::fromStdString(pagine::PdfDi(m_pagine)), m_pagine.quante};
}

}  // namespace schede
