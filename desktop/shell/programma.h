// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program as it starts: its application object named and dressed, the system's printer,
// the start screen and the event loop. The program's `main` runs it, and so does any tool
// that drives the real program.

#include <functional>

namespace schede {

/// Starts the program on `argc` and `argv` and returns its exit code. `intanto`, when given,
/// runs once the event loop has started; then the program ends, and what `intanto` returned
/// (unless the loop itself failed) is the exit code.
int EseguiProgramma(int& argc, char** argv, const std::function<int()>& intanto = {});

}  // namespace schede
