// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 1 to 4: a random decimal plus one unit, one tenth or one hundredth.

#include "engine/exercises/additions/addizioni.h"
#include "engine/exercises/operations/operazioni.h"

namespace schede::addizioni {

namespace {

using operazioni::Costante;

// Gives the four constant-addend kinds one shared table, the operation and its headings, and
// leaves the work to SchedaCostante; the kinds differ only in the Costante they pass. The headings
// stand in the order of kinds 1 to 4.
constexpr operazioni::SchedeCostanti kSchede{Operazione::Somma,
                                             {
                                                 "AGGIUNGI SEMPRE UN'UNITA'",
                                                 "AGGIUNGI SEMPRE UN DECIMO",
                                                 "AGGIUNGI SEMPRE UN CENTESIMO",
                                                 "ESEGUI LE ADDIZIONI",
                                             }};

}  // namespace

void FaiScheda1(Contesto& c) { SchedaCostante(c, kSchede, Costante::Unita); }
void FaiScheda2(Contesto& c) { SchedaCostante(c, kSchede, Costante::Decimo); }
void FaiScheda3(Contesto& c) { SchedaCostante(c, kSchede, Costante::Centesimo); }
// The mixed kind goes with the last heading, which names no constant because the addend changes
// from exercise to exercise.
void FaiScheda4(Contesto& c) { SchedaCostante(c, kSchede, Costante::Mista); }

}  // namespace schede::addizioni
