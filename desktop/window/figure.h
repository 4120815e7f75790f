// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pictures of the screens: the program's own, bundled with it, and the desktop theme's icon
// only where the program has none, so a button never shows an empty square. Each picture is
// decoded once and kept for the whole run: every window shows the same icon, not a copy of it.

#include <QIcon>
#include <QPixmap>
#include <QStyle>

namespace schede {

/// The bundled picture ":/icone/<propria>.png", or its decoded copy for those of the start
/// screen (null when there is none).
QPixmap ImmaginePropria(const char* propria);
/// The bundled ":/icone/<propria>.png", or else the theme icon `tema`.
QIcon Figura(const char* tema, const char* propria);
/// A bundled picture only, ":/icone/<propria>.png" (where no theme icon says the same).
QIcon FiguraPropria(const char* propria);
/// The program's icon, decoded once for every window that shows it.
QIcon FiguraDelProgramma();
/// The theme icon `tema`, or else the style's picture `riserva`: for the buttons whose
/// meaning every desktop already draws (open, save).
QIcon FiguraDelTema(const char* tema, QStyle::StandardPixmap riserva);
/// "Salva PDF"'s picture: the theme's "document-save", or else a sheet marked PDF.
QIcon FiguraSalvaPdf();

}  // namespace schede
