// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window/figure.h"

#include <QImageReader>

namespace schede {

QPixmap ImmaginePropria(const char* propria) {
    // Read as the PNG it is, by Qt's own reader: left to guess, or even told the format, the
    // reader first asks every image plugin whether it reads the file, loading them all.
    QImageReader lettore(QStringLiteral(":/icone/%1.png").arg(QLatin1String(propria)), "png");
    lettore.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&lettore);
}

QIcon FiguraPropria(const char* propria) { return QIcon(ImmaginePropria(propria)); }

QIcon Figura(const char* tema, const char* propria) {
    // The bundled picture first: a theme look-up parses the whole theme index, milliseconds
    // at start-up for a picture the program has anyway.
    const QIcon figura = FiguraPropria(propria);
    return figura.isNull() ? QIcon::fromTheme(QLatin1String(tema)) : figura;
}

const QIcon& FiguraDelProgramma() {
    // 64 px: what window managers draw of it, without sending them 256 KB for every window.
    static const QIcon figura = FiguraPropria("schede-64");
    return figura;
}

}  // namespace schede
