// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A multiplication or a division of decimals as data, written in a row by the one writer.

#include "engine/core/decimale.h"
#include "engine/core/esercizio.h"

namespace schede {

/// `primo` and `secondo` joined by the operation's sign, the result the blank " ________".
/// Whole numbers take the whole mask, so no answer ends with a bare comma; thousands are
/// grouped; the first operand is padded to 4.
///
/// **Example**: a Prodotto of 34,56 and 7 with the result 241,92 is written
/// "34,56 x 7 =  ________" on the worksheet and "34,56 x 7 = 241,92" on the correction.
Esercizio InRiga(Operazione operazione, Decimale primo, Decimale secondo, Decimale risultato);

}  // namespace schede
