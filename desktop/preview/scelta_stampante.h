// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Choosing the printer and the number of copies: the system's print dialog, behind an
// interface so that tests answer without a person.

#include <QString>
#include <memory>
#include <optional>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace schede {

struct StampanteScelta {
    QString nome;  ///< the CUPS destination; empty for the default one
    int copie = 1;
};

class SceltaStampante {
  public:
    virtual ~SceltaStampante() = default;
    /// The printer and copies chosen in a dialog titled `titolo` over `padre`; nothing when
    /// the teacher cancelled.
    virtual std::optional<StampanteScelta> Scegli(QWidget* padre, const QString& titolo) = 0;
};

/// The chooser in use: the system's print dialog, unless a test has put another.
SceltaStampante& SceltaStampanteInUso();
/// Puts `scelta` in use (nullptr: back to the print dialog). The caller keeps ownership.
void ImpostaSceltaStampante(SceltaStampante* scelta);

/// The print dialog as the preview opens it, on `stampante`: printer and copies only (the
/// pages are A4 and always all of them; no printing to a file, "Salva PDF" does that).
std::unique_ptr<QPrintDialog> DialogoStampa(QPrinter& stampante, QWidget* padre,
                                            const QString& titolo);

}  // namespace schede
