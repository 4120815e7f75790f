// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the program bundles decoded (the start screen's) are pixel for pixel the PNGs
// they are made from, and the others still come from their PNGs.

#include <QImage>
#include <QTest>

#include "desktop/window/figure.h"

using namespace schede;

class FigureTest : public QObject {
    Q_OBJECT

  private slots:
    void leFigureSonoQuelleDeiPng_data() {
        QTest::addColumn<QString>("nome");
        // Decoded at build time, then bundled as PNG only.
        for (const char* nome : {"avvio", "puntatore", "schede-64", "stampa_scheda", "esci"}) {
            QTest::newRow(nome) << QString::fromLatin1(nome);
        }
    }

    void leFigureSonoQuelleDeiPng() {
        QFETCH(QString, nome);
        const QImage png = QImage(QStringLiteral(SCHEDE_ICONE "/%1.png").arg(nome))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!png.isNull());
        const QImage mostrata = ImmaginePropria(nome.toLatin1().constData())
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(mostrata.size(), png.size());
        QCOMPARE(mostrata, png);
    }
};

QTEST_MAIN(FigureTest)
#include "figure_test.moc"
