// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the worksheet window asks of printing. The program gives its windows the real service
// (the default printer); tests give their own.

#include <string>

class QWidget;

namespace schede {

/// Prints a text of the worksheet window.
class ServizioStampa {
  public:
    virtual ~ServizioStampa() = default;
    /// Wraps `testo` (CR LF line breaks, as the sheet was built) at `larghezza` characters and
    /// prints it in "MS Sans Serif" at `punti` points. When the sheet could not be printed it
    /// tells the teacher itself, over `finestra`.
    virtual void Stampa(const std::string& testo, int larghezza, int punti, QWidget* finestra) = 0;
};

}  // namespace schede
