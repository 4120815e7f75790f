// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/preview/vista_pagine.h"

#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "desktop/painting/pittore.h"

namespace schede {

namespace {

// Shows A4 pages in one scrolling column, at a scale held in `m_scala` as pixels per millimetre.
// Riordina is the centre: a change of pages, fit, zoom or view size goes through it, and it
// settles the scale, drops pictures of the wrong size and sets the scroll bars' ranges. Foglio and
// PostoDi derive the pages' places from the scale and the bars, so whatever must survive a change
// of scale is read before Riordina runs. Painting takes each page from a small store of pictures,
// or draws it directly when its picture would be too large.
constexpr int kMargine = 12;  // pixels around and between the pages
// One zoom step multiplies or divides by this: 100% goes to 125%, then to 156%, and the same
// number of steps back returns to 100%.
constexpr double kPasso = 1.25;
constexpr double kMinimo = 0.10;  // of the paper's own size
constexpr double kMassimo = 5.0;
// Pictures kept: the pages in view and a few around them, within a memory budget; a page
// whose picture would take more than half of it (deep zoom, a very large screen) is drawn
// straight onto the screen instead.
constexpr std::size_t kFigure = 6;
// In bytes, at 4 per pixel. Half of it is 12,582,912 pixels, an A4 page of about 2980 by 4220.
constexpr qint64 kOttetti = 96LL << 20;

}  // namespace

VistaPagine::VistaPagine(QWidget* padre) : QAbstractScrollArea(padre) {
    setObjectName(QStringLiteral("Pagine"));
    setAccessibleName(QStringLiteral("Pagine"));
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    // paintEvent fills the background itself, so a fill by Qt beforehand would be wasted.
    viewport()->setAutoFillBackground(false);
    // Always there, so that fitting the page's width never makes room for a bar that then
    // changes the width.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Anywhere in the window: the keys of every viewer ("Ctrl =" where "+" needs Shift).
    const auto tasto = [this](const QKeySequence& sequenza, void (VistaPagine::*fai)()) {
        auto* scorciatoia = new QShortcut(sequenza, this);
        scorciatoia->setContext(Qt::WindowShortcut);
        connect(scorciatoia, &QShortcut::activated, this, fai);
    };
    tasto(QKeySequence::ZoomIn, &VistaPagine::Ingrandisci);
    tasto(QKeySequence(Qt::CTRL | Qt::Key_Equal), &VistaPagine::Ingrandisci);
    tasto(QKeySequence::ZoomOut, &VistaPagine::Riduci);
}

void VistaPagine::Mostra(const pagine::Pagine* pagine) {
    // The pointer is kept, not a copy: the pages must live until the next call. Null is allowed
    // and counts as no pages.
    m_pagine = pagine;
    // Pictures are known by page number alone, so those of the previous pages would be taken for
    // the new ones.
    m_figure.clear();
    Riordina();
    viewport()->update();
}

int VistaPagine::Quante() const { return m_pagine ? m_pagine->quante : 0; }

// Gives -1 when there are no pages. A page counts as in view from half a margin before its own
// scroll position: with sheets 1123 pixels high the step is 1135, so a bar at 1128 gives page 0
// and at 1129 page 1.
int VistaPagine::PaginaInVista() const {
    if (Quante() == 0) return -1;
    const int passo = Foglio().height() + kMargine;
    return std::clamp((verticalScrollBar()->value() + kMargine / 2) / std::max(1, passo), 0,
                      Quante() - 1);
}

// Pixels per millimetre at the paper's own size: 96 dpi gives about 3.78.
double VistaPagine::Reale() const { return logicalDpiX() / 25.4; }

int VistaPagine::Percento() const { return static_cast<int>(std::lround(100 * m_scala / Reale())); }

// At 3.78 pixels per millimetre this is 794 by 1123. The floor of 1 keeps a sheet from vanishing
// at tiny scales.
QSize VistaPagine::Foglio() const {
    // Rounded, not cut: a page fitted to the view is then exactly as tall or as wide as it.
    return {std::max(1, static_cast<int>(std::lround(pagine::kLarghezzaA4 * m_scala))),
            std::max(1, static_cast<int>(std::lround(pagine::kAltezzaA4 * m_scala)))};
}

// In viewport coordinates. A sheet that fits with its margins is centred; a wider one follows the
// horizontal bar.
QRect VistaPagine::PostoDi(int pagina) const {
    const QSize foglio = Foglio();
    const int largo = foglio.width() + 2 * kMargine;
    const int x = largo <= viewport()->width() ? (viewport()->width() - foglio.width()) / 2
                                               : kMargine - horizontalScrollBar()->value();
    const int y = kMargine + pagina * (foglio.height() + kMargine) - verticalScrollBar()->value();
    return {QPoint(x, y), foglio};
}

void VistaPagine::Riordina() {
    const QSize vista = viewport()->size();
    const double minima = kMinimo * Reale();
    const double massima = kMassimo * Reale();
    if (m_modo != Adatta::Libera) {
        const double larga = (vista.width() - 2 * kMargine) / pagine::kLarghezzaA4;
        const double alta = (vista.height() - 2 * kMargine) / pagine::kAltezzaA4;
        // A view of 818 by 600 gives 3.78 by width and 1.94 by height: fitting the page takes
        // 1.94, fitting the width 3.78.
        m_scala = m_modo == Adatta::Pagina ? std::min(larga, alta) : larga;
    }
    // Also catches a view smaller than its margins, where the fitted scale would be negative.
    m_scala = std::clamp(m_scala, minima, massima);
    const QSize foglio = Foglio();
    // The stored pictures share one size, so checking the first is enough.
    if (!m_figure.empty() && m_figure.front().figura.deviceIndependentSize().toSize() != foglio) {
        m_figure.clear();
    }
    const int n = Quante();
    // One margin more than there are pages: 3 sheets of 1123 make 3417, and a view 600 high
    // scrolls up to 2817.
    const int alto = n == 0 ? 0 : n * (foglio.height() + kMargine) + kMargine;
    const int largo = foglio.width() + 2 * kMargine;
    verticalScrollBar()->setRange(0, std::max(0, alto - vista.height()));
    verticalScrollBar()->setPageStep(vista.height());
    verticalScrollBar()->setSingleStep(std::max(20, foglio.height() / 20));
    horizontalScrollBar()->setRange(0, std::max(0, largo - vista.width()));
    horizontalScrollBar()->setPageStep(vista.width());
    horizontalScrollBar()->setSingleStep(std::max(20, foglio.width() / 20));
}

void VistaPagine::Zooma(double scala, QPointF fisso) {
    // The point of the paper under `fisso` stays under it.
    const int passo = Foglio().height() + kMargine;
    // The page and the point within it are taken at the old scale, so this must come before
    // `m_scala` changes.
    const int pagina =
        std::clamp(static_cast<int>(verticalScrollBar()->value() + fisso.y()) / passo, 0,
                   std::max(0, Quante() - 1));
    const QPointF dentro = fisso - QPointF(PostoDi(pagina).topLeft());
    const double prima = m_scala;
    // Without leaving the fitted mode, Riordina would replace the new scale with the fitted one.
    m_modo = Adatta::Libera;
    m_scala = scala;
    Riordina();
    // Uses the scale after clamping, so at a zoom limit the ratio is 1 and the paper does not
    // slide.
    const double rapporto = m_scala / prima;
    // For a point 500 down page 1, held at 300 in the view, a step from 100% makes sheets of 1403:
    // 12 + 1415 + 625 - 300 = 1752. The bar clamps the result, so near the ends of the column the
    // point may move.
    verticalScrollBar()->setValue(static_cast<int>(std::lround(
        kMargine + pagina * (Foglio().height() + kMargine) + dentro.y() * rapporto - fisso.y())));
    horizontalScrollBar()->setValue(
        static_cast<int>(std::lround(kMargine + dentro.x() * rapporto - fisso.x())));
    viewport()->update();
    emit ZoomCambiato();
}

void VistaPagine::Ingrandisci() { Zooma(m_scala * kPasso, QPointF(viewport()->rect().center())); }

void VistaPagine::Riduci() { Zooma(m_scala / kPasso, QPointF(viewport()->rect().center())); }

void VistaPagine::AdattaAllaPagina() { Metti(Adatta::Pagina); }

void VistaPagine::AdattaAllaLarghezza() { Metti(Adatta::Larghezza); }

// The page is read before Riordina, since PaginaInVista depends on the scale; with no pages its -1
// becomes 0.
void VistaPagine::Metti(Adatta modo) {
    // The page in view stays in view, from its top.
    const int pagina = std::max(0, PaginaInVista());
    m_modo = modo;
    Riordina();
    MostraPagina(pagina);
    emit ZoomCambiato();
}

// Leaves the page's upper margin visible: page 2 of sheets 1123 high is at 2270, and PostoDi then
// puts its top at 12. The bar clamps a value beyond its range.
void VistaPagine::MostraPagina(int pagina) {
    verticalScrollBar()->setValue(pagina * (Foglio().height() + kMargine));
    viewport()->update();
}

void VistaPagine::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    const int pagina = PaginaInVista();
    const double prima = m_scala;
    Riordina();
    // With the scale unchanged, the scroll position is left alone instead of jumping to the top of
    // the page.
    if (m_scala != prima && pagina >= 0) {
        MostraPagina(pagina);
        emit ZoomCambiato();
    }
}

void VistaPagine::wheelEvent(QWheelEvent* evento) {
    if (!(evento->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(evento);
        return;
    }
    const int scatti = evento->angleDelta().y();
    if (scatti != 0) {
        // Only the sign of the turn counts, so one event is one step, about the pointer.
        Zooma(scatti > 0 ? m_scala * kPasso : m_scala / kPasso, evento->position());
    }
    // Accepted even with no vertical turn, so that a Ctrl wheel event does not go on to the
    // parent.
    evento->accept();
}

void VistaPagine::scrollContentsBy(int dx, int dy) {
    // What stays in view is moved, not painted again.
    viewport()->scroll(dx, dy);
}

// Gives the page's picture, drawing it if needed, or null when it is too large to keep. The
// pointer holds only until the next call, which may move or drop pictures.
const QPixmap* VistaPagine::FiguraDi(int pagina) {
    const auto trovata = std::find_if(m_figure.begin(), m_figure.end(),
                                      [pagina](const Figura& f) { return f.pagina == pagina; });
    if (trovata != m_figure.end()) {
        // Moves the picture to the back, so the front is the one unused for longest: 3, 4, 5
        // becomes 4, 5, 3 when 3 is asked for.
        std::rotate(trovata, trovata + 1, m_figure.end());
        return &m_figure.back().figura;
    }
    const QSize foglio = Foglio();
    const qreal rapporto = viewport()->devicePixelRatioF();
    const QSize pixel = foglio * rapporto;
    const auto peso = [](const QSize& d) { return 4LL * d.width() * d.height(); };
    if (peso(pixel) > kOttetti / 2) return nullptr;
    // Zoomed far out, every page in view is kept, and two more.
    const std::size_t inVista =
        static_cast<std::size_t>(viewport()->height() / (foglio.height() + kMargine)) + 4;
    // With sheets 112 high in a view of 600, 600 / 124 + 4 gives 8 pictures instead of 6. Fewer
    // than the pages in view would make each full paint draw them all again.
    const std::size_t quante = std::max(kFigure, inVista);
    qint64 tenuti = peso(pixel);
    for (const Figura& f : m_figure) tenuti += peso(f.figura.size());
    // `tenuti` already counts the new picture, so room is made before it is allocated.
    while (!m_figure.empty() && (m_figure.size() >= quante || tenuti > kOttetti)) {
        tenuti -= peso(m_figure.front().figura.size());
        m_figure.erase(m_figure.begin());
    }
    QPixmap figura(pixel);
    // Set before painting, so the page is drawn in the sheet's logical size yet fills the real
    // pixels.
    figura.setDevicePixelRatio(rapporto);
    figura.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is moved into the store.
        QPainter pittore(&figura);
        pagine::DisegnaPagina(pittore, *m_pagine, pagina, QRectF(QPointF(0, 0), QSizeF(foglio)));
    }
    ++m_disegnate;
    m_figure.push_back({pagina, std::move(figura)});
    return &m_figure.back().figura;
}

void VistaPagine::paintEvent(QPaintEvent* evento) {
    QPainter pittore(viewport());
    pittore.fillRect(evento->rect(), palette().color(QPalette::Dark));
    const int n = Quante();
    if (n == 0) return;
    const int passo = Foglio().height() + kMargine;
    const int sopra = verticalScrollBar()->value() + evento->rect().top();
    const int sotto = verticalScrollBar()->value() + evento->rect().bottom();
    // Positions are measured down the whole column. A strip from 1140 to 1300 with a step of 1135
    // gives pages 0 and 1; the clamp covers the first margin, where the difference is negative.
    const int prima = std::clamp((sopra - kMargine) / passo, 0, n - 1);
    const int ultima = std::clamp((sotto - kMargine) / passo, 0, n - 1);
    for (int pagina = prima; pagina <= ultima; ++pagina) {
        const QRect posto = PostoDi(pagina);
        // The 3 pixels are the shadow's reach. In that strip page 0 ends at 1137 with its shadow,
        // so it is skipped.
        if (!posto.adjusted(0, 0, 3, 3).intersects(evento->rect())) continue;
        pittore.fillRect(posto.translated(3, 3), palette().color(QPalette::Shadow));
        if (const QPixmap* figura = FiguraDi(pagina)) {
            pittore.drawPixmap(posto.topLeft(), *figura);
        } else {
            pittore.save();
            // A page drawn directly may be far larger than the view; the clip confines it to the
            // part being repainted.
            pittore.setClipRect(evento->rect());
            pittore.fillRect(posto, Qt::white);
            pagine::DisegnaPagina(pittore, *m_pagine, pagina, QRectF(posto));
            ++m_disegnate;
            pittore.restore();
        }
    }
}

}  // namespace schede
