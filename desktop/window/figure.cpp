// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/figure.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <cstring>
#include <functional>

#include "desktop/window/figure_decodificate.h"

namespace schede {

namespace {

// One icon per picture for the whole run. An icon made anew for each window has new pixmaps,
// and the pixmap cache names its scaled copies after them: every window would leave its own
// entries there, which the cache keeps.
QHash<QString, QIcon>* g_figure = nullptr;

void DimenticaFigure() {
    delete g_figure;
    g_figure = nullptr;
}

// The icon kept under `nome`, made by `crea` the first time it is asked for.
QIcon FiguraConservata(const QString& nome, const std::function<QIcon()>& crea) {
    if (!g_figure) {
        g_figure = new QHash<QString, QIcon>;
        // Pixmaps must go before the application does.
        qAddPostRoutine(DimenticaFigure);
    }
    auto trovata = g_figure->constFind(nome);
    if (trovata == g_figure->cend()) trovata = g_figure->insert(nome, crea());
    return *trovata;
}

// Drawn rather than bundled: a page with its corner folded and a red "PDF" band.
QIcon DisegnaFiguraSalvaPdf() {
    QPixmap figura(48, 48);
    figura.fill(Qt::transparent);
    QPainter pittore(&figura);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(QColor(90, 90, 90), 2));
    pittore.setBrush(Qt::white);
    const QPolygonF foglio{{10, 3}, {31, 3}, {40, 12}, {40, 45}, {10, 45}};
    pittore.drawPolygon(foglio);
    pittore.drawPolyline(QPolygonF{{31, 3}, {31, 12}, {40, 12}});
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(QColor(200, 30, 30));
    pittore.drawRect(QRectF(4, 24, 34, 15));
    QFont carattere(QStringLiteral("Liberation Sans"));
    carattere.setPixelSize(12);
    carattere.setBold(true);
    pittore.setFont(carattere);
    pittore.setPen(Qt::white);
    pittore.drawText(QRectF(4, 24, 34, 15), Qt::AlignCenter, QStringLiteral("PDF"));
    pittore.end();
    return QIcon::fromTheme(QStringLiteral("document-save"), QIcon(figura));
}

}  // namespace

QPixmap ImmaginePropria(const char* propria) {
    for (const FiguraDecodificata& figura : FigureDecodificate()) {
        if (std::strcmp(figura.nome, propria) != 0) continue;
        return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(figura.pixel),
                                         figura.larghezza, figura.altezza,
                                         QImage::Format_ARGB32_Premultiplied));
    }
    // Read as the PNG it is, by Qt's own reader: left to guess, or even told the format, the
    // reader first asks every image plugin whether it reads the file, loading them all.
    QImageReader lettore(QStringLiteral(":/icone/%1.png").arg(QLatin1String(propria)), "png");
    lettore.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&lettore);
}

QIcon FiguraPropria(const char* propria) {
    return FiguraConservata(QStringLiteral(":/icone/%1.png").arg(QLatin1String(propria)),
                            [propria] { return QIcon(ImmaginePropria(propria)); });
}

QIcon FiguraDelTema(const char* tema, QStyle::StandardPixmap riserva) {
    // Kept apart from the pictures of the same theme name drawn by the program (FiguraSalvaPdf).
    return FiguraConservata(
        QStringLiteral("tema|") + QIcon::themeName() + u'|' + QLatin1String(tema), [tema, riserva] {
            return QIcon::fromTheme(QLatin1String(tema),
                                    QApplication::style()->standardIcon(riserva));
        });
}

QIcon Figura(const char* tema, const char* propria) {
    // The bundled picture first: a theme look-up parses the whole theme index, milliseconds
    // at start-up for a picture the program has anyway.
    QIcon figura = FiguraPropria(propria);
    if (!figura.isNull()) return figura;
    // Under the theme's name: a theme chosen later gets its own icons.
    return FiguraConservata(QIcon::themeName() + u'|' + QLatin1String(tema),
                            [tema] { return QIcon::fromTheme(QLatin1String(tema)); });
}

QIcon FiguraDelProgramma() {
    // 64 px: what window managers draw of it, without sending them 256 KB for every window.
    return FiguraPropria("schede-64");
}

QIcon FiguraSalvaPdf() {
    return FiguraConservata(QIcon::themeName() + QStringLiteral("|document-save"),
                            DisegnaFiguraSalvaPdf);
}

}  // namespace schede
