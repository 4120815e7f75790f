// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Why a file could not be written, in Italian, from the system's error code. Every message
// that reports a fault of a file or of standard output takes its reason from here.

#include <string>

namespace schede {

/// The reason for `numeroErrore` (an errno value), lower case and without a final stop:
/// ENOSPC -> "il disco è pieno". An unknown code gives its number.
std::string MotivoDiErrore(int numeroErrore);

}  // namespace schede
