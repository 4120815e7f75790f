// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace schede {

// Scales a place in twips to pixels by the logical dpi of its own axis, since the two can differ;
// the rectangle sends its four values through this one conversion.
int PixelDaTwips(int twips, bool orizzontale, const QScreen* schermo) {
    if (!schermo) schermo = QGuiApplication::primaryScreen();
    const double dpi = !schermo      ? 96.0
                       : orizzontale ? schermo->logicalDotsPerInchX()
                                     : schermo->logicalDotsPerInchY();
    // At 96 dpi 100 twips come to 6.67 and give 7 pixels.
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QRect RettangoloDaTwips(const Twips& posto, const QScreen* schermo) {
    return QRect(
        PixelDaTwips(posto.sinistra, true, schermo), PixelDaTwips(posto.alto, false, schermo),
        PixelDaTwips(posto.larghezza, true, schermo), PixelDaTwips(posto.altezza, false, schermo));
}

}  // namespace schede
