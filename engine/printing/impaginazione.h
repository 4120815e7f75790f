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
#include <QIODevice>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <string>
#include <vector>

namespace schede {

/// Draws `testi` (UTF-8, already wrapped, lines ended by CR LF; a lone CR or LF also ends a
/// line) in "MS Sans Serif" at `punti` points, one line below the other from the top of the
/// page area, going on to a new page when a line no longer fits. Each text starts on a new
/// page. Lines are never wrapped or shrunk here. Gives the number of pages drawn; does nothing
/// (and gives 0) if the device cannot be painted.
int DisegnaPagine(QPagedPaintDevice& dispositivo, const std::vector<std::string>& testi, int punti);

/// The paper of the printed sheets: A4 portrait, with margins of 15 mm above and below and
/// 10 mm at the sides (a line of 100 characters at 14 points needs the width).
QPageLayout PaginaDiStampa();

/// The PDF of DisegnaPagine on PaginaDiStampa(), written into `uscita` (open for writing).
/// Returns "" or, when it cannot be made, why in Italian: no font to draw the text with (it
/// would hold no text), or pages that cannot be drawn. Errors of `uscita` itself are for its
/// owner to see. `pagine`, when given, gets the number of its pages.
QString PdfIn(QIODevice& uscita, const std::vector<std::string>& testi, int punti,
              int* pagine = nullptr);

/// The same PDF in memory; empty on failure.
QByteArray PdfDi(const std::vector<std::string>& testi, int punti, int* pagine = nullptr);

}  // namespace schede
