// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window/figure.h"

#include <QCoreApplication>
#include <QHash>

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

}  // namespace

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

QIcon FiguraPropria(const char* propria) {
    const QString nome = QStringLiteral(":/icone/%1.png").arg(QLatin1String(propria));
    return FiguraConservata(nome, [&nome] { return QIcon(nome); });
}

QIcon Figura(const char* tema, const char* propria) {
    // Under the theme's name too: a theme chosen later gets its own icons.
    const QString nome =
        QIcon::themeName() + u'|' + QLatin1String(tema) + u'|' + QLatin1String(propria);
    return FiguraConservata(
        nome, [&] { return QIcon::fromTheme(QLatin1String(tema), FiguraPropria(propria)); });
}

}  // namespace schede
