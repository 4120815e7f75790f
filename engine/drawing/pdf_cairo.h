// SPDX-License-Identifier: GPL-3.0-or-later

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

#include <functional>
#include <string>
#include <utility>

#include "engine/drawing/carattere.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/pagine.h"

namespace schede::pagine {

/// The PDF of every page of `pagine`, in order; empty if cairo fails. `creato` is the
/// document's creation date ("2026-12-31T08:03:34"); empty: now. The same pages and date give
/// the same bytes.
std::string PdfDi(const Pagine& pagine, const std::string& creato = {});

/// The PDFs of a worksheet document and of its correction, written side by side in two
/// threads, with one creation date: byte for byte PdfDi of each.
std::pair<std::string, std::string> PdfDellaCoppia(const Pagine& fogli, const Pagine& risposte,
                                                   const std::string& creato = {});

/// How one side of a set is laid out, with the measure it is given.
using ImpaginaLato = std::function<Pagine(Lato lato, const MisuraTesto& misura)>;

/// The PDFs of the worksheet and of the correction, each side laid out and written in a
/// thread of its own (with a measure of its own), with one creation date: byte for byte
/// PdfDi of each side's pages. `impagina` is called from both threads at once.
/// `famiglia` is the font the layout measures with (the printer's unless told).
std::pair<std::string, std::string> PdfDeiLati(const ImpaginaLato& impagina,
                                               const std::string& creato = {},
                                               const char* famiglia = kCarattereStampa);

}  // namespace schede::pagine
