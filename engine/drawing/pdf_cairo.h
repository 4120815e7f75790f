#pragma once
// Laid-out pages as a PDF file, written with cairo: A4 portrait, the text real (selectable,
// read back by pdftotext) in kCarattereStampa, embedded as a subset. Plain C++: safe to call
// from several threads at once, one document each.
//
// Use:
//     const MisuraCairo misura;
//     const Pagine fogli = ImpaginaTabella(schede, Lato::Scheda, 12, misura);
//     std::string pdf = PdfDi(fogli);            // the bytes; empty on failure
//     QByteArray dati = QByteArray::fromStdString(pdf);   // e.g. for ScriviInsieme

#include <string>

#include "engine/layout/pagine.h"

namespace schede::pagine {

/// The PDF of every page of `pagine`, in order; empty if cairo fails.
std::string PdfDi(const Pagine& pagine);

}  // namespace schede::pagine
