// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decomposing a decimal into its orders, the reverse of composing it: "34,06 = 3 da 4 u 6 c"
// in the orders' letters (k, h, da, u, d, c, m), an order whose digit is 0 left out; or as
// the sum of its orders, "34,06 = 30 + 4 + 0,06". On the worksheet each digit is a blank
// before its order ("34,06 = __ da  __ u  __ c"), or each order's value a blank.

#include <vector>

#include "engine/core/decimale.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"

namespace schede::numeri {

/// The draw of one number:
/// - its whole digits, 1 to 4 (a die of 4), and its decimals, 1 to 3 (a die of 3);
/// - the whole digits from the highest: the first 1 to 9 (a die of 9) when there are two or
///   more, else 0 to 9 (a die of 10); the others 0 to 9 (a die of 10);
/// - the decimals in order: 0 to 9 (a die of 10) but the last, 1 to 9 (a die of 9), so the
///   number has exactly its decimals.
/// From 0,001 to 9.999,999; inner 0s come, and their orders are left out.
Decimale EstraiDaScomporre(SorgenteCasuale& caso);

/// "Scomponi il numero nei suoi ordini": "34,06 = 3 da 4 u 6 c".
void FaiScheda7(Contesto& contesto);
/// "Scomponi il numero in una somma": "34,06 = 30 + 4 + 0,06".
void FaiScheda8(Contesto& contesto);

}  // namespace schede::numeri
