// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pages of a document on screen, one below the other on a grey ground. Only the pages in
// view are painted, from the page model, each kept as a picture while it stays in view, so a
// set of 160 pages answers as fast as one page. Zoom: the whole page in view (the first look),
// the page's width, or steps in and out with Ctrl + and Ctrl − or Ctrl and the wheel.
//
// Use:
//     auto* vista = new VistaPagine;
//     vista->Mostra(&pagine);  // `pagine` outlives the showing, or Mostra(nullptr) first
//     vista->AdattaAllaLarghezza();

#include <QAbstractScrollArea>
#include <QPixmap>
#include <vector>

#include "engine/layout/pagine.h"

namespace schede {

class VistaPagine : public QAbstractScrollArea {
    Q_OBJECT
  public:
    enum class Adatta {
        Pagina,     ///< the whole page in view
        Larghezza,  ///< the page as wide as the view
        Libera,     ///< zoomed by hand
    };

    explicit VistaPagine(QWidget* padre = nullptr);

    /// Shows `pagine` (nullptr: none), which must stay as they are while shown. The place in
    /// view stays, as near as the new pages allow.
    void Mostra(const pagine::Pagine* pagine);
    /// The pages shown, nullptr when none.
    const pagine::Pagine* Mostrate() const { return m_pagine; }
    /// The number of pages shown.
    int Quante() const;
    /// The first page at least partly in view (from 0), -1 when none is shown.
    int PaginaInVista() const;
    /// Scrolls page `pagina` (from 0) to the top of the view.
    void MostraPagina(int pagina);

    Adatta Modo() const { return m_modo; }
    /// The zoom in percent of the paper's own size on this screen.
    int Percento() const;
    void Ingrandisci();
    void Riduci();
    void AdattaAllaPagina();
    void AdattaAllaLarghezza();

    /// How many times a page has been drawn from the model: a page in view is drawn once,
    /// then shown again from its picture.
    int Disegnate() const { return m_disegnate; }

  signals:
    void ZoomCambiato();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    double Reale() const;  // pixels per mm at the paper's own size
    QSize Foglio() const;  // one page, in pixels
    QRect PostoDi(int pagina) const;
    void Riordina();
    void Metti(Adatta modo);
    void Zooma(double scala, QPointF fisso);
    const QPixmap* FiguraDi(int pagina);

    const pagine::Pagine* m_pagine = nullptr;
    Adatta m_modo = Adatta::Pagina;
    double m_scala = 1;  // pixels per mm
    struct Figura {
        int pagina;
        QPixmap figura;
    };
    std::vector<Figura> m_figure;  // the last pages drawn, the latest last
    int m_disegnate = 0;
};

}  // namespace schede
