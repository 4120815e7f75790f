// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/multiplications/esercizio_in_riga.h"

#include "engine/core/maschere.h"

namespace schede {
namespace {

// Packs operands and result into an Esercizio without calculating, so the caller must pass a
// result that is already exact. The two Scrittura constants differ only in their last number, the
// padding that the first operand alone receives.
constexpr Scrittura kPrimo{maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga, 4};
constexpr Scrittura kAltri{maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga, 0};
constexpr Forma kForma{.spazio = " ________"};

}  // namespace

Esercizio InRiga(Operazione operazione, Decimale primo, Decimale secondo, Decimale risultato) {
    return Esercizio{.operazione = operazione,
                     .termini = {{primo, kPrimo}, {secondo, kAltri}},
                     .risultato = {risultato, kAltri, true},
                     .forma = kForma};
}

}  // namespace schede
