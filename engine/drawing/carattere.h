// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The font the laid-out pages are drawn in: the pinned stand-in of the printer's
// "MS Sans Serif" (desktop/qt/caratteri.cpp), named here once for the drawers that do not
// go through Qt's substitutions.

namespace schede::pagine {

inline constexpr const char* kCarattereStampa = "Liberation Sans";

}  // namespace schede::pagine
