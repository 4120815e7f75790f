// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Worksheet windows for testing the command-line tool whatever kinds the areas have: an
// addition whose answers a test can check, and a kind with only eight different sheets.

#include <span>

#include "engine/exercises/finestre.h"

namespace schede::test {

/// Area "prova": kind 1 writes cells "A + B = ______" / "A + B = S" with A and B whole numbers
/// from 0 to 999; kind 2 has one cell "1 = ___" or "2 = ___" per exercise (with 3 rows of 1
/// column, only eight sheets exist).
std::span<const FinestraStampa> FinestreDiProva();

}  // namespace schede::test
