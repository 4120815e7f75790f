// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The row form of a multiplication or a division of decimals, as both windows write it.

#include <string_view>

#include "engine/core/decimale.h"
#include "engine/core/scheda.h"

namespace schede {

/// The first operand padded to 4, the sign between single spaces, the second operand, " = ",
/// then " ________" on the worksheet and the result on the correction. Whole numbers take the
/// whole mask, so no answer ends with a bare comma; thousands are grouped.
///
/// **Example**: 34,56, "x", 7 and 241,92 give "34,56 x 7 =  ________" and
/// "34,56 x 7 = 241,92".
Cella CellaInRiga(Decimale primo, std::string_view segno, Decimale secondo, Decimale risultato);

}  // namespace schede
