// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The value of a digit: one digit of a number, named after it, to write as a number and as
// its order: "34,56: la cifra 5 vale ____ = 5 ____", the correction "... vale 0,5 = 5 d". The
// digit named appears once in the number, so the question has one answer.

#include "engine/core/decimale.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"

namespace schede::numeri {

/// A number and the place of its digit asked for (1000 down to 0,001).
struct CifraDelNumero {
    Decimale numero;
    Decimale posto;
};

/// The draw of one exercise: a number as EstraiDaScomporre draws it, then one of its places
/// whose digit is not 0 and appears nowhere else in the number (a die of as many faces as
/// there are such places, from the highest); a number without such a place is drawn again.
CifraDelNumero EstraiCifra(SorgenteCasuale& caso);

/// "Scrivi il valore della cifra".
void FaiScheda9(Contesto& contesto);

}  // namespace schede::numeri
