// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/operations/operazioni.h"

namespace schede::operazioni {

namespace {
// Lets the face of a die choose the limit passed to NumeroCasuale. The face is stored before the
// next draw, which fixes the order in which random numbers are used.
constexpr std::int64_t kMassimoPiccolo = 999;
constexpr std::int64_t kMassimoGrande = 9999;
}  // namespace

Decimale EstraiDecimale(Contesto& c) {
    const std::int64_t faccia = c.Dado(2);
    return c.NumeroCasuale(faccia == 0 ? kMassimoPiccolo : kMassimoGrande);
}

Decimale EstraiMisto(Contesto& c) {
    const std::int64_t faccia = c.Dado(3);
    const Decimale numero = c.NumeroCasuale(faccia == 0 ? kMassimoPiccolo : kMassimoGrande);
    if (faccia != 2) return numero;
    return Decimale::daIntero(c.Dado(kMassimoGrande));
}

}  // namespace schede::operazioni
