// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The eight kinds of the additions window: adding a constant unit, tenth or hundredth
// (kinds 1 to 4) and adding two or three random numbers (kinds 5 to 8).

#include "engine/core/nuova_scheda.h"

namespace schede {

namespace addizioni {

/// "AGGIUNGI SEMPRE UN'UNITA'": a random decimal + 1.
void FaiScheda1(Contesto& c);
/// "AGGIUNGI SEMPRE UN DECIMO": a random decimal + 0,1.
void FaiScheda2(Contesto& c);
/// "AGGIUNGI SEMPRE UN CENTESIMO": a random decimal + 0,01.
void FaiScheda3(Contesto& c);
/// The three constants mixed, one drawn per exercise.
void FaiScheda4(Contesto& c);
/// Two decimals; a whole draw is divided once by 10.
void FaiScheda5(Contesto& c);
/// Two decimals, one of them then replaced by a whole number.
void FaiScheda6(Contesto& c);
/// Two operands, each a small decimal, a large decimal or a whole number.
void FaiScheda7(Contesto& c);
/// Three operands drawn as in kind 7.
void FaiScheda8(Contesto& c);

}  // namespace addizioni
}  // namespace schede
