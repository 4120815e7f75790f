// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where "Salva scheda…" and "Apri scheda…" ask for a file, behind an interface so that tests
// answer without a person.

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/file_scheda.h"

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

/// "Salva scheda…" of the worksheet window and the preview: asks for a file (".scheda" added
/// when missing) and keeps `scheda` in it whole or not at all; tells the teacher, over
/// `padre`, why it could not. Returns the file the sheet was kept in, "" when it was not.
QString SalvaSchedaInUnFile(QWidget* padre, const SchedaSalvata& scheda,
                            const std::string& descrizione);

/// "Apri scheda…": asks for a kept sheet and reads it; a file that cannot be opened is told
/// over `padre` with the reason. Nothing when cancelled or refused.
std::optional<SchedaSalvata> ApriSchedaDaUnFile(QWidget* padre, const TipiDellArea& tipi);

/// The standard dialogs, in Italian, showing the kept sheets (*.scheda).
std::unique_ptr<QFileDialog> DialogoFileScheda(QWidget* padre, bool salva);

}  // namespace schede
