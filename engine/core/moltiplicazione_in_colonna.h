// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The working of a multiplication in column, as data for the column layouts: the factors as
// written, one partial product per digit of the second factor, and the product whose comma is
// placed by counting the factors' decimals from the right.

#include <vector>

#include "engine/core/cifre.h"
#include "engine/core/decimale.h"

namespace schede {

/// One row under the first rule: the first factor's digits times one digit of the second.
struct ProdottoParziale {
    std::int64_t cifre;  ///< no comma: the comma is placed only in the product
    int spostamento;     ///< squares it is shifted left: 0 for the units digit, 1 for the next
};

/// The whole working of `primo x secondo`, the first factor on top.
struct MoltiplicazioneInColonna {
    NumeroInCifre primo;
    NumeroInCifre secondo;
    /// One per digit of the second factor, from its last digit leftwards; empty when the
    /// second factor has one digit (the product is then the only row).
    std::vector<ProdottoParziale> parziali;
    /// Every computed digit kept, the comma after primo.decimali + secondo.decimali places.
    NumeroInCifre prodotto;
};

/// The working of `primo x secondo`; both factors positive.
///
/// **Example**: 34,56 x 17 (`IncolonnaMoltiplicazione(Decimale::daMillesimi(34560),
/// Decimale::daIntero(17))`) gives the partial products 24192 (shift 0) and 3456 (shift 1)
/// and the product {58752, 2}, written "587,52"; 2,5 x 4 gives no partial product and the
/// product {100, 1}, written "10,0".
MoltiplicazioneInColonna IncolonnaMoltiplicazione(Decimale primo, Decimale secondo);

}  // namespace schede
