// SPDX-License-Identifier: GPL-3.0-or-later

// The preview's page view on its own, offscreen: only the pages in view are drawn, the right
// ones at the right place, its zoom by buttons' functions, keys and wheel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <vector>

#include "desktop/preview/vista_pagine.h"
#include "tests/support/supporto_stampa.h"

namespace schede::test {
namespace {

constexpr int kQuante = 160;

// Page k has one thick black band across it, lower on the page the higher k is (in steps of
// 25 mm, ten places), so a grab tells which page is where.
pagine::Pagine Fasce(int quante) {
    pagine::Pagine fatte;
    fatte.quante = quante;
    for (int k = 0; k < quante; ++k) {
        const double y = 20 + 25.0 * (k % 10);
        fatte.linee.push_back({k, 0, y, pagine::kLarghezzaA4, y, 4.0, 0x000000});
    }
    return fatte;
}

// The rows and columns of `immagine` that hold a white page pixel, and the rows of black.
struct Lettura {
    int sinistra = -1, destra = -1, sopra = -1, sotto = -1;
    std::vector<int> nere;  // rows with black at the middle column of the page
};

Lettura Leggi(const QImage& immagine) {
    Lettura l;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            if (immagine.pixel(x, y) != qRgb(255, 255, 255)) continue;
            if (l.sinistra < 0 || x < l.sinistra) l.sinistra = x;
            l.destra = std::max(l.destra, x);
            if (l.sopra < 0) l.sopra = y;
            l.sotto = y;
        }
    }
    if (l.sinistra < 0) return l;
    const int mezzo = (l.sinistra + l.destra) / 2;
    for (int y = 0; y < immagine.height(); ++y) {
        if (qGray(immagine.pixel(mezzo, y)) < 40) l.nere.push_back(y);
    }
    return l;
}

class Vista : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ApplicazioneQt(); }
    void SetUp() override {
        m_vista.resize(800, 600);
        m_vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_vista));
        m_vista.Mostra(&m_pagine);
    }
    QImage Schermo() {
        QCoreApplication::processEvents();
        return m_vista.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Pixels per mm, read from the page's painted width.
    double Scala(const Lettura& l) const { return (l.destra - l.sinistra + 1) / 210.0; }

    pagine::Pagine m_pagine = Fasce(kQuante);
    VistaPagine m_vista;
};

TEST_F(Vista, DisegnaSoloLePagineInVistaEQuelleGiusteAlLoroPosto) {
    EXPECT_EQ(m_vista.Quante(), kQuante);
    const Lettura prima = Leggi(Schermo());
    // The whole first page in view, and only it.
    EXPECT_EQ(m_vista.Modo(), VistaPagine::Adatta::Pagina);
    ASSERT_GE(prima.sopra, 0);
    EXPECT_LE(prima.sotto - prima.sopra + 1, m_vista.viewport()->height());
    const double scala = Scala(prima);
    EXPECT_NEAR((prima.sotto - prima.sopra + 1) / scala, 297.0, 2.0);
    ASSERT_FALSE(prima.nere.empty());
    EXPECT_NEAR((prima.nere.front() - prima.sopra) / scala, 20 - 2, 1.5) << "la fascia di pagina 1";
    EXPECT_EQ(m_vista.Disegnate(), 1) << "una pagina in vista, una disegnata";

    // Painted again, nothing is drawn again; the window's grab included.
    Schermo();
    m_vista.grab();
    EXPECT_EQ(m_vista.Disegnate(), 1);

    // Far down the set: page 138 (index 137) at the top of the view.
    m_vista.MostraPagina(137);
    EXPECT_EQ(m_vista.PaginaInVista(), 137);
    const Lettura giu = Leggi(Schermo());
    ASSERT_FALSE(giu.nere.empty());
    EXPECT_NEAR((giu.nere.front() - giu.sopra) / scala, 20 + 25.0 * 7 - 2, 1.5)
        << "la fascia di pagina 138";
    EXPECT_LE(m_vista.Disegnate(), 3) << "solo le pagine passate in vista";

    // Small steps within the page in view draw nothing new.
    const int dopo = m_vista.Disegnate();
    for (int i = 0; i < 10; ++i) {
        m_vista.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        Schermo();
    }
    EXPECT_LE(m_vista.Disegnate(), dopo + 1);
}

TEST_F(Vista, AltrePagineSiMostranoAlloStessoPosto) {
    m_vista.verticalScrollBar()->setValue(m_vista.verticalScrollBar()->maximum());
    EXPECT_EQ(m_vista.PaginaInVista(), kQuante - 1);
    // Fewer pages: the view comes back to the last of them.
    pagine::Pagine tre = Fasce(3);
    m_vista.Mostra(&tre);
    EXPECT_EQ(m_vista.Quante(), 3);
    EXPECT_EQ(m_vista.PaginaInVista(), 2);
    const Lettura l = Leggi(Schermo());
    ASSERT_FALSE(l.nere.empty());
    m_vista.Mostra(nullptr);
    EXPECT_EQ(m_vista.Quante(), 0);
    EXPECT_EQ(Leggi(Schermo()).sinistra, -1) << "nessuna pagina";
}

TEST_F(Vista, SiIngrandisceSiRiduceESiAdatta) {
    const double intera = Scala(Leggi(Schermo()));
    const int percento = m_vista.Percento();

    m_vista.AdattaAllaLarghezza();
    EXPECT_EQ(m_vista.Modo(), VistaPagine::Adatta::Larghezza);
    const Lettura larga = Leggi(Schermo());
    EXPECT_NEAR(larga.destra - larga.sinistra + 1, m_vista.viewport()->width() - 24, 2);
    EXPECT_EQ(m_vista.horizontalScrollBar()->maximum(), 0) << "nessuna barra in orizzontale";

    m_vista.AdattaAllaPagina();
    EXPECT_NEAR(Scala(Leggi(Schermo())), intera, 0.02);
    EXPECT_EQ(m_vista.Percento(), percento);

    // Keys of the window: Ctrl + and Ctrl −, a quarter more or less each.
    QTest::keyClick(&m_vista, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(m_vista.Modo(), VistaPagine::Adatta::Libera);
    EXPECT_NEAR(Scala(Leggi(Schermo())) / intera, 1.25, 0.02);
    QTest::keyClick(&m_vista, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&m_vista, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(Scala(Leggi(Schermo())) / intera, 0.8, 0.02);

    // Ctrl and the wheel zoom about the pointer: the band under it stays under it.
    m_vista.AdattaAllaPagina();
    const Lettura l = Leggi(Schermo());
    ASSERT_FALSE(l.nere.empty());
    const QPointF punto((l.sinistra + l.destra) / 2.0, l.nere.front());
    QWheelEvent rotella(punto, m_vista.viewport()->mapToGlobal(punto), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_vista.viewport(), &rotella);
    EXPECT_EQ(m_vista.Modo(), VistaPagine::Adatta::Libera);
    const Lettura dopo = Leggi(Schermo());
    EXPECT_NEAR(Scala(dopo) / intera, 1.25, 0.02);
    ASSERT_FALSE(dopo.nere.empty());
    EXPECT_NEAR(dopo.nere.front(), punto.y(), 3);
    // Without Ctrl the wheel scrolls.
    const int valore = m_vista.verticalScrollBar()->value();
    QWheelEvent scorri(punto, m_vista.viewport()->mapToGlobal(punto), QPoint(), QPoint(0, -120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_vista.viewport(), &scorri);
    EXPECT_GT(m_vista.verticalScrollBar()->value(), valore);
    EXPECT_NEAR(Scala(Leggi(Schermo())) / intera, 1.25, 0.02);

    // Within bounds however far it goes.
    for (int i = 0; i < 40; ++i) m_vista.Riduci();
    EXPECT_EQ(m_vista.Percento(), 10);
    // So far out that a dozen pages are in view: each is drawn once, then kept.
    m_vista.resize(800, 1500);
    Schermo();
    const int disegnate = m_vista.Disegnate();
    Schermo();
    EXPECT_EQ(m_vista.Disegnate(), disegnate);
    for (int i = 0; i < 40; ++i) m_vista.Ingrandisci();
    EXPECT_EQ(m_vista.Percento(), 500);
    ASSERT_FALSE(Leggi(Schermo()).sinistra < 0) << "la pagina si vede ancora";
}

}  // namespace
}  // namespace schede::test
