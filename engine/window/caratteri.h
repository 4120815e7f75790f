// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The screens name Windows fonts ("Arial", "Comic Sans MS", "MS Sans Serif") that a Debian
// machine does not have. Each is pinned to a metric-compatible Debian font, so the screens
// and the printouts look the same on every machine.

#include <QString>

namespace schede {

inline const QString kArial = QStringLiteral("Arial");
inline const QString kComicSans = QStringLiteral("Comic Sans MS");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

/// The Debian font that stands for one of the names above.
QString SostitutoDi(const QString& nome);

/// Pins the substitutes for the whole process. Call once, after the application exists.
void FissaSostituzioniCaratteri();

}  // namespace schede
