// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window/figure.h"

#include <QPixmap>

namespace schede {

QIcon FiguraPropria(const char* propria) {
    // Decoded as the PNG it is: an icon made from a bare file name first asks every image
    // plugin whether it reads the file, loading them all at start-up.
    return QIcon(QPixmap(QStringLiteral(":/icone/%1.png").arg(QLatin1String(propria)), "PNG"));
}

QIcon Figura(const char* tema, const char* propria) {
    // The bundled picture first: a theme look-up parses the whole theme index, milliseconds
    // at start-up for a picture the program has anyway.
    const QIcon figura = FiguraPropria(propria);
    return figura.isNull() ? QIcon::fromTheme(QLatin1String(tema)) : figura;
}

const QIcon& FiguraDelProgramma() {
    static const QIcon figura = FiguraPropria("schede-64");
    return figura;
}

}  // namespace schede
