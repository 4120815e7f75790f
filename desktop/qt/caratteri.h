// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The screens name Windows fonts ("Arial", "Arial Narrow", "Comic Sans MS", "MS Sans Serif") that a
// Debian machine does not have. Each is pinned to a metric-compatible Debian font, so the screens
// and the printouts look the same on every machine.

#include <QString>
#include <thread>

namespace schede {

inline const QString kArial = QStringLiteral("Arial");
/// Arial's narrow cut, the same letters about 82% as wide.
inline const QString kArialNarrow = QStringLiteral("Arial Narrow");
inline const QString kComicSans = QStringLiteral("Comic Sans MS");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

/// The Debian font that stands for one of the names above.
QString SostitutoDi(const QString& nome);

/// Pins the substitutes for the whole process. Call once, after the application exists.
void FissaSostituzioniCaratteri();

/// Reads the system's font configuration and font caches (fontconfig) on a thread of its own
/// while the application connects to the display: the first text on screen waits for them,
/// about 8 ms, otherwise. Make it before the application, and call Attendi() once the
/// application exists, before any font is used.
class ConfigurazioneCaratteri {
  public:
    ConfigurazioneCaratteri();
    ~ConfigurazioneCaratteri();
    ConfigurazioneCaratteri(const ConfigurazioneCaratteri&) = delete;
    ConfigurazioneCaratteri& operator=(const ConfigurazioneCaratteri&) = delete;
    void Attendi();

  private:
    std::thread m_lettura;
};

}  // namespace schede
