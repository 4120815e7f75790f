// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command-line tool: parses its arguments, builds one sheet or a class set of sheets and
// writes their texts, or their PDF files.

#include <ostream>
#include <span>
#include <string>

#include "engine/core/file_scheda.h"
#include "engine/exercises/finestre.h"

namespace schede::cli {

/// Exit codes of the tool.
inline constexpr int kUscitaRiuscita = 0;
inline constexpr int kUscitaErrore =
    1;  ///< the arguments were good, but a file could not be written
inline constexpr int kUscitaUsoErrato = 2;

/// The most sheets in one class set (--copie).
inline constexpr int kCopieMassime = static_cast<int>(kSchedeMassimeDelFile);

/// Runs the tool on `argomenti` (without the program's name). Writes the text to `uscita`,
/// messages to `errori`, and returns the exit code. Nothing reaches `uscita` on bad input.
int Esegui(std::span<const std::string> argomenti, std::ostream& uscita, std::ostream& errori);

/// The same, drawing from the windows `finestre` instead of the program's five.
int Esegui(std::span<const std::string> argomenti, std::ostream& uscita, std::ostream& errori,
           std::span<const FinestraStampa> finestre);

}  // namespace schede::cli
