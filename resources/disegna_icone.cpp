// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's own pictures into PNG files: the button pictures, the pointer over
// "Avvio" and the program's icon in the sizes of the desktop's icon theme. The PNGs are kept
// in the repository; run this again only to change them:
//   cmake --build build/dev --target disegna_icone && build/dev/desktop/shell/disegna_icone
//   resources/icone

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

using Disegno = std::function<void(QPainter&)>;

// Every picture is drawn on a 64 x 64 canvas and scaled to the size asked.
bool Salva(const QString& cartella, const QString& nome, int lato, const Disegno& disegno) {
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without this fill the parts no drawing touches would
    // show random colours.
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths and text scale along with the coordinates: at lato 32 the factor is 0.5 and a 2.5
    // pen becomes 1.25 pixels, at 256 the factor is 4.
    p.scale(lato / 64.0, lato / 64.0);
    disegno(p);
    // The painter has to finish with the image before the image is saved.
    p.end();
    return immagine.save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
}

const QColor kInchiostro(40, 40, 40);

// Draws a white sheet with its top-right corner folded. The outline cuts the corner diagonally and
// the two lines add the flap's inner edges. The fold is 28% of the width: a sheet 40 wide starting
// at x 10 has a fold of 11.2, so the cut starts at x 38.8. Pen and brush stay changed on return,
// so callers set their own afterwards.
void Foglio(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInchiostro, 2.5));
    p.setBrush(Qt::white);
    QPainterPath foglio;
    const qreal piega = r.width() * 0.28;
    foglio.moveTo(r.topLeft());
    foglio.lineTo(r.right() - piega, r.top());
    foglio.lineTo(r.right(), r.top() + piega);
    foglio.lineTo(r.bottomRight());
    foglio.lineTo(r.bottomLeft());
    foglio.closeSubpath();
    p.drawPath(foglio);
    p.drawLine(QPointF(r.right() - piega, r.top()), QPointF(r.right() - piega, r.top() + piega));
    p.drawLine(QPointF(r.right() - piega, r.top() + piega), QPointF(r.right(), r.top() + piega));
}

void Righe(QPainter& p, const QRectF& r, int quante) {
    p.setPen(QPen(QColor(70, 110, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < quante; ++i) {
        // Dividing by quante + 1 leaves a gap above the first line and below the last: three lines
        // in a height of 20 from y 8 fall at 13, 18 and 23.
        const qreal y = r.top() + (i + 1) * r.height() / (quante + 1);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void Stampante(QPainter& p) {
    // The sheet coming out of the top, the body, the tray.
    Foglio(p, QRectF(16, 4, 32, 26));
    Righe(p, QRectF(21, 8, 20, 20), 3);
    p.setPen(QPen(kInchiostro, 2.5));
    p.setBrush(QColor(120, 130, 150));
    // The body is painted after the sheet and hides its lower edge (the sheet ends at y 30, the
    // body starts at 26), which makes the paper seem to come out of it.
    p.drawRoundedRect(QRectF(5, 26, 54, 22), 5, 5);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(14, 42, 36, 16));
    p.setBrush(QColor(90, 220, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(48, 31, 6, 6));
}

void Spunta(QPainter& p, const QColor& colore) {
    // The wide white stroke goes first and the narrower coloured one over it; in the reverse order
    // the white would cover the colour.
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath segno;
    segno.moveTo(30, 44);
    segno.lineTo(40, 55);
    segno.lineTo(60, 30);
    p.drawPath(segno);
    p.setPen(QPen(colore, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(segno);
}

void StampaScheda(QPainter& p) { Stampante(p); }

void StampaCorrezione(QPainter& p) {
    Stampante(p);
    Spunta(p, QColor(210, 30, 30));
}

void NuovaScheda(QPainter& p) {
    Foglio(p, QRectF(10, 4, 40, 54));
    Righe(p, QRectF(16, 12, 26, 36), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 160, 60));
    // The green disc is centred on (48, 48), where the two strokes of the plus sign cross, and is
    // painted last of the shapes so that it covers the sheet's corner.
    p.drawEllipse(QRectF(34, 34, 28, 28));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, 40), QPointF(48, 56));
    p.drawLine(QPointF(40, 48), QPointF(56, 48));
}

void Anteprima(QPainter& p) {
    // A sheet under a magnifying glass.
    Foglio(p, QRectF(6, 4, 40, 54));
    Righe(p, QRectF(12, 12, 26, 36), 4);
    p.setPen(QPen(kInchiostro, 7, Qt::SolidLine, Qt::RoundCap));
    // The handle starts where the lens's rim passes, near (46, 46), and is drawn first so that the
    // lens covers its rounded inner end.
    p.drawLine(QPointF(46, 46), QPointF(58, 58));
    p.setPen(QPen(kInchiostro, 3.5));
    // The alpha of 200 lets the sheet and its lines show through the lens.
    p.setBrush(QColor(200, 230, 255, 200));
    p.drawEllipse(QRectF(22, 22, 28, 28));
}

void Esci(QPainter& p) {
    // A door and an arrow going out of it, to the left.
    p.setPen(QPen(kInchiostro, 2.5));
    p.setBrush(QColor(180, 120, 60));
    p.drawRect(QRectF(30, 6, 26, 52));
    p.setBrush(QColor(240, 200, 80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(34, 31, 5, 5));
    // The arrow's tail ends at x 44, inside the door, which spans 30 to 56; it is drawn after the
    // door so that it passes in front.
    QPainterPath freccia;
    freccia.moveTo(4, 32);
    freccia.lineTo(22, 16);
    freccia.lineTo(22, 25);
    freccia.lineTo(44, 25);
    freccia.lineTo(44, 39);
    freccia.lineTo(22, 39);
    freccia.lineTo(22, 48);
    freccia.closeSubpath();
    p.setPen(QPen(kInchiostro, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(40, 170, 70));
    p.drawPath(freccia);
}

void Avvio(QPainter& p) {
    p.setPen(QPen(kInchiostro, 2.5));
    p.setBrush(QColor(40, 170, 70));
    p.drawEllipse(QRectF(4, 4, 56, 56));
    QPainterPath triangolo;
    // The corners average to (32, 32), the centre of the disc, so the triangle looks centred
    // although its box is not.
    triangolo.moveTo(24, 16);
    triangolo.lineTo(48, 32);
    triangolo.lineTo(24, 48);
    triangolo.closeSubpath();
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(triangolo);
}

void Matita(QPainter& p) {
    // A pencil pointing at the top-left corner, where the pointer's hot spot is.
    p.save();
    // The pencil is laid out along the x axis with its tip at the origin. Moving before rotating
    // keeps the tip at exactly (2, 2); the body then runs down and to the right at 45 degrees,
    // reaching about 53 on both axes, within the canvas.
    p.translate(2, 2);
    p.rotate(45);
    QPainterPath punta;
    punta.moveTo(0, 0);
    punta.lineTo(12, -6);
    punta.lineTo(12, 6);
    punta.closeSubpath();
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(250, 220, 170));
    p.drawPath(punta);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(0, -2, 4, 4));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(12, -6, 44, 12));
    p.setBrush(QColor(240, 130, 150));
    p.drawRoundedRect(QRectF(56, -6, 10, 12), 3, 3);
    // Programma calls this inside a transform of its own, so the painter must go back as it came.
    p.restore();
}

void Programma(QPainter& p) {
    Foglio(p, QRectF(8, 4, 44, 56));
    p.setPen(kInchiostro);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size is measured in canvas units here, so the text keeps its proportion to the sheet
    // at every icon size.
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(10, 10, 40, 22), Qt::AlignCenter, QStringLiteral("0,5"));
    Righe(p, QRectF(14, 30, 30, 24), 3);
    p.save();
    // The calls apply to a point in reverse order: y is shifted by -60, both axes shrink to 0.55,
    // then the result moves by (30, 60). The pencil's tip goes from (2, 2) to about (31.1, 28.1),
    // and the drawing stays inside the canvas.
    p.translate(30, 60);
    p.scale(0.55, 0.55);
    p.translate(0, -60);
    Matita(p);
    p.restore();
}

}  // namespace

int main(int argc, char** argv) {
    // The platform is chosen while QGuiApplication is constructed, so this must come first; it
    // lets the tool run without a display. The application object itself is needed for drawing
    // text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application is built, because its constructor takes argc by reference and
    // removes the options Qt handles itself.
    if (argc != 2) {
        std::fprintf(stderr, "Uso: disegna_icone CARTELLA\n");
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(cartella);
    bool ok = true;
    // The &= evaluates its right side even when ok is already false, so one failed save doesn't
    // stop the other pictures from being written, yet the exit code still reports it.
    ok &= Salva(cartella, QStringLiteral("stampa_scheda"), 64, StampaScheda);
    ok &= Salva(cartella, QStringLiteral("stampa_correzione"), 64, StampaCorrezione);
    ok &= Salva(cartella, QStringLiteral("nuova_scheda"), 64, NuovaScheda);
    ok &= Salva(cartella, QStringLiteral("esci"), 64, Esci);
    ok &= Salva(cartella, QStringLiteral("anteprima"), 64, Anteprima);
    ok &= Salva(cartella, QStringLiteral("avvio"), 64, Avvio);
    // Saved at half the canvas size, which puts the pencil's tip at pixel (1, 1).
    ok &= Salva(cartella, QStringLiteral("puntatore"), 32, Matita);
    for (int lato : {16, 24, 32, 48, 64, 128, 256}) {
        ok &= Salva(cartella, QStringLiteral("schede-%1").arg(lato), lato, Programma);
    }
    return ok ? 0 : 1;
}
