// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The screens give their controls' places in twips, 1440 to the logical inch of the screen.

#include <QRect>

#include "engine/core/aspetto.h"

class QScreen;
class QWidget;

namespace schede {

/// Pixels of `twips` across (true) or down (false) on `schermo` (nullptr: the primary screen).
int PixelDaTwips(int twips, bool orizzontale, const QScreen* schermo = nullptr);

/// The rectangle in pixels of a place in twips. Each of the four values is converted on its
/// own, so controls that touch in twips touch on screen too, within one pixel.
QRect RettangoloDaTwips(const Twips& posto, const QScreen* schermo = nullptr);

}  // namespace schede
