// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The direct print's PDF: texts laid out "come la stampa" and written by cairo, for the
// print buttons, "Salva PDF" and the command line. Plain C++, any thread.
//
// Use:
//     std::string pdf = PdfDellaStampa({SpezzaRighe(scheda, kLarghezzaScheda)}, 12);

#include <string>
#include <vector>

namespace schede::pagine {

/// The PDF of `testi` (each already wrapped, each from a new page) at `punti` points; empty
/// if it cannot be made. `pagine`, when given, gets the number of its pages.
std::string PdfDellaStampa(const std::vector<std::string>& testi, int punti, int* pagine = nullptr);

/// Whether the printer's font (or a real font standing in for it) is installed. Without one
/// cairo would still write the text, in a makeshift font of its own.
bool CarattereInstallato();
/// Whether the font family `famiglia` is installed itself, not stood in for by another.
bool CarattereInstallato(const char* famiglia);

/// Why a PDF of the pages could not be made (Italian, lower case): no font to write the text
/// with, or pages that cannot be drawn.
std::string MotivoPdfMancato();

}  // namespace schede::pagine
