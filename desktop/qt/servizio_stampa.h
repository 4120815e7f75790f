// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the worksheet window asks of printing: printing a text, and saving the sheet as PDF.
// The program gives its windows the real service (the default printer); tests give their own.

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
    /// "Salva PDF": asks where, then writes the worksheet and its correction at `punti` points
    /// as two PDF files, telling the teacher over `finestra` when they could not be written.
    virtual void SalvaPdf(const std::string& scheda, const std::string& correzione, int punti,
                          QWidget* finestra) = 0;
};

}  // namespace schede
