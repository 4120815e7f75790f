// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tool as a shell runs it: its arguments as given, its text on file descriptor 1, and a
// failure to write that text (a full disk, a closed output) reported, not ignored.

#include <span>

#include "engine/exercises/finestre.h"

namespace schede::cli {

/// Runs the tool on `argv` with the windows `finestre`; returns the exit code.
int EseguiDaTerminale(int argc, char** argv, std::span<const FinestraStampa> finestre);

}  // namespace schede::cli
