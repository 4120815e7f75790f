// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Laid-out pages drawn with a QPainter: the preview's pages on screen, a printer or any
// paged device. The places are the layout's, exactly; only the glyphs' shaping is Qt's, so a
// preview may differ from the PDF by a fraction of a pixel, never by a position. Needs a
// QGuiApplication (fonts), on its thread.
//
// Use, one page on any painter, the A4 sheet mapped onto `foglio` (device pixels), as the
// preview paints each page in view:
//     schede::pagine::DisegnaPagina(pittore, pagine, 0, QRectF(0, 0, 595, 842));
// or every page on a paged device:
//     schede::pagine::DisegnaSu(pdfWriter, pagine);

#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>

#include "engine/layout/pagine.h"

namespace schede::pagine {

/// Draws page `pagina` (from 0) of `pagine`, the whole A4 page mapped onto `foglio`.
/// The painter's state is restored afterwards.
void DisegnaPagina(QPainter& pittore, const Pagine& pagine, int pagina, const QRectF& foglio);

/// Sets `dispositivo` to A4 portrait with the whole sheet as its paint area and draws every
/// page, one after another. False if the device cannot be painted.
bool DisegnaSu(QPagedPaintDevice& dispositivo, const Pagine& pagine);

}  // namespace schede::pagine
