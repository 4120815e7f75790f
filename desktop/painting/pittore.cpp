// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/pittore.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QString>

#include "engine/drawing/carattere.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

namespace {

// Painting in hundredths of a millimetre keeps the font sizes well above Qt's smallest.
constexpr double kUnitaPerMm = 100.0;

QFont Carattere(const QPaintDevice& dispositivo, double punti, bool grassetto,
                const std::string& famiglia) {
    // An empty family means the print's own font, kCarattereStampa.
    QFont font(QString::fromStdString(famiglia.empty() ? kCarattereStampa : famiglia));
    // The font's size in painter units; Qt turns points into units at the device's dpi.
    font.setPointSizeF(punti * kMmPerPunto * kUnitaPerMm * 72.0 / dispositivo.logicalDpiY());
    font.setBold(grassetto);
    font.setKerning(false);  // advances add up, as in the PDF
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

}  // namespace

void DisegnaPagina(QPainter& pittore, const Pagine& pagine, int pagina, const QRectF& foglio) {
    pittore.save();
    pittore.translate(foglio.topLeft());
    // From here on one unit is a hundredth of a millimetre on the A4 sheet. The translation comes
    // first, so that the offset stays in the caller's units. The axes scale separately: a `foglio`
    // without A4's proportions stretches the page.
    pittore.scale(foglio.width() / (kLarghezzaA4 * kUnitaPerMm),
                  foglio.height() / (kAltezzaA4 * kUnitaPerMm));
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setRenderHint(QPainter::TextAntialiasing);

    // Lines go first, so that text lies over them where they meet.
    for (const Linea& linea : pagine.linee) {
        if (linea.pagina != pagina) continue;
        QPen penna{QColor::fromRgb(linea.colore)};
        penna.setWidthF(linea.spessore * kUnitaPerMm);
        // Ends the line exactly at its end points; Qt's default square cap would lengthen it by
        // half the thickness at each end.
        penna.setCapStyle(Qt::FlatCap);
        pittore.setPen(penna);
        pittore.drawLine(QPointF(linea.x1, linea.y1) * kUnitaPerMm,
                         QPointF(linea.x2, linea.y2) * kUnitaPerMm);
    }

    // The pen still has the last line's colour.
    pittore.setPen(Qt::black);
    const QPaintDevice& dispositivo = *pittore.device();
    // No text has size -1, so the first one on the page sets the font. After that a font is built
    // only when the size or the weight changes.
    double punti = -1;
    bool grassetto = false;
    for (const Scritta& scritta : pagine.scritte) {
        if (scritta.pagina != pagina) continue;
        if (scritta.punti != punti || scritta.grassetto != grassetto) {
            punti = scritta.punti;
            grassetto = scritta.grassetto;
            pittore.setFont(Carattere(dispositivo, punti, grassetto, pagine.carattere));
        }
        // With a point, drawText takes y as the baseline, not as the top of the text.
        pittore.drawText(
            QPointF(scritta.x, scritta.y) * kUnitaPerMm,
            QString::fromUtf8(scritta.testo.data(), static_cast<qsizetype>(scritta.testo.size())));
    }
    pittore.restore();
}

bool DisegnaSu(QPagedPaintDevice& dispositivo, const Pagine& pagine) {
    QPageLayout impaginazione(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    // Full page mode puts the origin at the corner of the sheet instead of inside the margins. The
    // layout is set before the painter begins, so that it already holds for the first page.
    impaginazione.setMode(QPageLayout::FullPageMode);
    dispositivo.setPageLayout(impaginazione);
    QPainter pittore;
    if (!pittore.begin(&dispositivo)) return false;
    const QRect foglio = dispositivo.pageLayout().fullRectPixels(dispositivo.logicalDpiX());
    for (int p = 0; p < pagine.quante; ++p) {
        // begin() has already opened the first page, so a new one is asked for only between pages:
        // three pages take two calls.
        if (p > 0) dispositivo.newPage();
        DisegnaPagina(pittore, pagine, p, QRectF(QPointF(0, 0), QSizeF(foglio.size())));
    }
    return pittore.end();
}

}  // namespace schede::pagine
