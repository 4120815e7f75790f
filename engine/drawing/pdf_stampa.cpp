// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drawing/pdf_stampa.h"

#include "engine/drawing/glifi.h"
#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/layout/impaginazioni.h"

namespace schede::pagine {

// Looks for a usable font first, then measures, lays out and writes the texts with PdfDi.
// PdfDellaStampa gives an empty string whether the font or the drawing fails; MotivoPdfMancato
// tells the two apart by looking for the font again.
bool CarattereInstallato() { return Glifi(false).Vero(); }

bool CarattereInstallato(const char* famiglia) {
    return Glifi(false, famiglia).DellaFamiglia(famiglia);
}

std::string MotivoPdfMancato() {
    return CarattereInstallato() ? "il PDF non si è potuto preparare"
                                 : "non c'è nessun carattere installato con cui scrivere il testo";
}

std::string PdfDellaStampa(const std::vector<std::string>& testi, int punti, int* pagine) {
    if (!CarattereInstallato()) return {};
    const MisuraCairo misura;
    const Pagine fogli = ImpaginaStampa(testi, punti, misura);
    // Set before the drawing, so it holds the count even when PdfDi comes back empty; without a
    // font it stays untouched.
    if (pagine) *pagine = fogli.quante;
    return PdfDi(fogli);
}

}  // namespace schede::pagine
