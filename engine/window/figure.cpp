// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window/figure.h"

namespace schede {

QIcon FiguraPropria(const char* propria) {
    return QIcon(QStringLiteral(":/icone/%1.png").arg(QLatin1String(propria)));
}

QIcon Figura(const char* tema, const char* propria) {
    return QIcon::fromTheme(QLatin1String(tema), FiguraPropria(propria));
}

}  // namespace schede
