// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one page layout of a printed sheet, shared by the printer and by "save as PDF".
//
// Use: wrap each text first (SpezzaRighe), then either draw it on any paged device
//     schede::DisegnaPagine(printerOrPdfWriter, {SpezzaRighe(scheda, 100)}, 12);
// or take the finished PDF
//     QByteArray pdf = schede::PdfDi({SpezzaRighe(scheda, 100), SpezzaRighe(correzione, 90)}, 12);
// Both need a QGuiApplication (fonts) and run on its thread. Call FissaSostituzioniCaratteri()
// first in the program; the font falls back to the pinned substitute even if it was not called.

#include <QByteArray>
#include <QPagedPaintDevice>
#include <string>
#include <vector>

namespace schede {

/// Draws `testi` (UTF-8, already wrapped, lines ended by CR LF; a lone CR or LF also ends a
/// line) in "MS Sans Serif" at `punti` points, one line below the other from the top of the
/// page area, going on to a new page when a line no longer fits. Each text starts on a new
/// page. Lines are never wrapped or shrunk here. Does nothing if the device cannot be painted.
void DisegnaPagine(QPagedPaintDevice& dispositivo, const std::vector<std::string>& testi,
                   int punti);

/// The PDF of DisegnaPagine on A4 paper, with margins of 15 mm above and below and 10 mm at
/// the sides (a line of 100 characters at 14 points needs the width); empty on failure.
QByteArray PdfDi(const std::vector<std::string>& testi, int punti);

}  // namespace schede
