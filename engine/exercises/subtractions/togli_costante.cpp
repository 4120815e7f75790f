// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 1 to 4: a drawn number plus one is the minuend, so taking away at most one unit
// always leaves something.

#include "engine/exercises/operations/operazioni.h"
#include "engine/exercises/subtractions/sottrazioni.h"

namespace schede::sottrazioni {

namespace {

using operazioni::Costante;

constexpr operazioni::SchedeCostanti kSchede{Operazione::Differenza,
                                             {
                                                 "TOGLI SEMPRE UN'UNITA'",
                                                 "TOGLI SEMPRE UN DECIMO",
                                                 "TOGLI SEMPRE UN CENTESIMO",
                                                 "ESEGUI LE SOTTRAZIONI",
                                             }};

}  // namespace

void FaiScheda1(Contesto& c) { SchedaCostante(c, kSchede, Costante::Unita); }
void FaiScheda2(Contesto& c) { SchedaCostante(c, kSchede, Costante::Decimo); }
void FaiScheda3(Contesto& c) { SchedaCostante(c, kSchede, Costante::Centesimo); }
void FaiScheda4(Contesto& c) { SchedaCostante(c, kSchede, Costante::Mista); }

}  // namespace schede::sottrazioni
