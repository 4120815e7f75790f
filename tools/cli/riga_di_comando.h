#pragma once
// The command-line tool: parses its arguments, builds one sheet and writes one of its texts.

#include <ostream>
#include <span>
#include <string>

namespace schede::cli {

/// Exit codes of the tool.
inline constexpr int kUscitaRiuscita = 0;
inline constexpr int kUscitaUsoErrato = 2;

/// Runs the tool on `argomenti` (without the program's name). Writes the text to `uscita`,
/// messages to `errori`, and returns the exit code. Nothing reaches `uscita` on bad input.
int Esegui(std::span<const std::string> argomenti, std::ostream& uscita, std::ostream& errori);

}  // namespace schede::cli
