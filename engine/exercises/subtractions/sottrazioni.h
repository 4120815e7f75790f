// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ten kinds of the subtractions window: taking away a constant (1 to 4), subtracting two
// numbers (5 to 8) and completing the unit (9, 10).

#include "engine/core/nuova_scheda.h"

namespace schede {

namespace sottrazioni {

/// Take away one unit, one tenth, one hundredth; kind 4 mixes the three per exercise.
void FaiScheda1(Contesto& contesto);
void FaiScheda2(Contesto& contesto);
void FaiScheda3(Contesto& contesto);
void FaiScheda4(Contesto& contesto);

/// Two decimals, decimal minus whole, whole minus decimal, mixed.
void FaiScheda5(Contesto& contesto);
void FaiScheda6(Contesto& contesto);
void FaiScheda7(Contesto& contesto);
void FaiScheda8(Contesto& contesto);

/// Complete the unit; complete to the next whole number.
void FaiScheda9(Contesto& contesto);
void FaiScheda10(Contesto& contesto);

}  // namespace sottrazioni

}  // namespace schede
