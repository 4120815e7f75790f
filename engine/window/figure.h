// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pictures of the screens: the desktop theme's icon when the theme has it, otherwise the
// program's own, so a button never shows an empty square.

#include <QIcon>

namespace schede {

/// The theme icon `tema`, or else the bundled ":/icone/<propria>.png".
QIcon Figura(const char* tema, const char* propria);
/// A bundled picture only, ":/icone/<propria>.png" (where no theme icon says the same).
QIcon FiguraPropria(const char* propria);

}  // namespace schede
