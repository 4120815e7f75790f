// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Putting 4 or 5 decimals in order, from the smallest or from the largest. Each list is drawn
// around one whole part so that it holds the traps of reading decimals: the same digit at
// different places (0,5 / 0,05 / 0,505), more decimal places but smaller (0,45 beside 0,5)
// and a whole number beside the decimals. The row reads
// "0,5;  0,05;  3;  0,45  →  ____  <  ____  <  ____  <  ____", the correction the numbers in
// order.

#include <vector>

#include "engine/core/decimale.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"

namespace schede::numeri {

/// The draw of one list, as drawn (not in order):
/// - how many numbers, 4 or 5 (a die of 2);
/// - a whole part w from 0 to 9 (a die of 10), a digit d from 1 to 9 (a die of 9), k from 1
///   to 9 (a die of 9), u 0 or 1 (a die of 2) and m from 1 to 999 (a die of 999);
/// - six candidates: w + d/10, w + d/100 and w + d/10 + d/1000 (one digit at three places),
///   w + d/10 - k/100 (a place more but smaller than w + d/10), the whole number w + u (1
///   where it would be 0) and w + m/1000 (any number near them);
/// - the six shuffled from the last place down, place i swapped with the place a die of i + 1
///   gives, and the first 4 or 5 taken;
/// - all eleven draws again when two numbers are equal or the list already stands in the
///   order asked (`decrescente`: from the largest).
std::vector<Decimale> EstraiOrdinamento(SorgenteCasuale& caso, bool decrescente);

/// "Metti in ordine dal minore al maggiore": the blanks joined by "<".
void FaiScheda4(Contesto& contesto);
/// "Metti in ordine dal maggiore al minore": the blanks joined by ">".
void FaiScheda5(Contesto& contesto);

}  // namespace schede::numeri
