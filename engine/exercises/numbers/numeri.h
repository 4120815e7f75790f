// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading, writing and comparing numbers: composing a number from counts of its place values
// (one digit per place, or up to 99 with carries) and writing >, < or = between two numbers.

#include "engine/core/nuova_scheda.h"

namespace schede {

namespace numeri {
/// "Scrivi il numero": one digit per place, wide separators.
void FaiScheda1(Contesto& contesto);
/// "Scrivi il numero": up to 99 per place, so composing the number carries.
void FaiScheda2(Contesto& contesto);
/// "INSERISCI  >  <   =": two NumeroCasuale numbers under the same Massimo, 9 or 99.
void FaiScheda3(Contesto& contesto);
}  // namespace numeri

}  // namespace schede
