// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's settings file in a test (each test process has a folder of its own,
// impostazioni_di_prova.cpp).

#include <QString>

namespace schede::test {

/// Where the program keeps the teacher's choices.
QString FileDelleScelte();

/// Forgets every choice kept: the next window is a first start's.
void DimenticaScelte();

}  // namespace schede::test
