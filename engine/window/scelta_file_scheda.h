// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where "Salva scheda…" and "Apri scheda…" ask for a file, behind an interface so that tests
// answer without a person.

#include <QString>
#include <memory>

class QFileDialog;
class QWidget;

namespace schede {

class SceltaFileScheda {
  public:
    virtual ~SceltaFileScheda() = default;
    /// The file to keep the sheet in, "" when cancelled; the chooser has asked before
    /// replacing a file that exists.
    virtual QString DaSalvare(QWidget* padre) = 0;
    /// The kept sheet to open, "" when cancelled.
    virtual QString DaAprire(QWidget* padre) = 0;
};

/// The chooser in use: the standard dialogs, unless a test has put another.
SceltaFileScheda& SceltaFileSchedaInUso();
/// Puts `scelta` in use (nullptr: back to the standard dialogs). The caller keeps ownership.
void ImpostaSceltaFileScheda(SceltaFileScheda* scelta);

/// The standard dialogs, in Italian, showing the kept sheets (*.scheda).
std::unique_ptr<QFileDialog> DialogoFileScheda(QWidget* padre, bool salva);

}  // namespace schede
