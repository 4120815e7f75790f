// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An oracle for the multiplications and divisions in column, worked from the numbers' own
// texts with digit-by-digit arithmetic on strings, apart from the engine's whole numbers:
// every partial product, the product and its comma; every step of a division, the digits
// brought down, the comma's moment and the quotient.

#include <string>

#include "engine/core/decimale.h"
#include "engine/core/divisione_in_colonna.h"
#include "engine/core/moltiplicazione_in_colonna.h"

namespace schede::test {

/// A number as written: its digits (the 0 of 0,45 included) and how many are decimals.
struct Scritto {
    std::string cifre;
    int decimali;
};

/// Written from its thousandths, no decimal zero at the end: 0,45 gives "045" and 2.
Scritto Scrivi(Decimale valore);

/// Powers of ten from 0,001 up: never an operand of the new kinds.
bool PotenzaDiDieci(Decimale valore);

/// Checks `lavoro`, the working of `primo x secondo`, and that `prodotto` is its result.
void ControllaMoltiplicazione(Decimale primo, Decimale secondo, Decimale prodotto,
                              const MoltiplicazioneInColonna& lavoro);

/// Checks `lavoro`, the working of `dividendo : divisore`, and that `quoziente` is its result.
void ControllaDivisione(Decimale dividendo, Decimale divisore, Decimale quoziente,
                        const DivisioneInColonna& lavoro);

}  // namespace schede::test
