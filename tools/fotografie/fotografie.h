// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A walk through every screen of the running program, with its real buttons, that saves a
// picture of each: for looking at the screens without clicking through them.

#include <QString>

namespace schede {

/// Walks the screens from the start screen on and writes one PNG per screen (and one per
/// message box) into `cartella`. Returns false if a picture could
/// not be written or a screen was not where the walk expected it.
bool ScattaFotografie(const QString& cartella);

}  // namespace schede
