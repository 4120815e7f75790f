// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/moltiplicazione_in_colonna.h"

namespace schede {

// Works on the factors' digits as whole numbers, so each row is integer arithmetic and the comma
// returns only as a count of decimals.
MoltiplicazioneInColonna IncolonnaMoltiplicazione(Decimale primo, Decimale secondo) {
    MoltiplicazioneInColonna lavoro{InCifre(primo), InCifre(secondo), {}, {}};
    const std::int64_t sopra = lavoro.primo.cifre;
    const std::int64_t sotto = lavoro.secondo.cifre;
    if (sotto >= 10) {
        int spostamento = 0;
        // Digits come off the right: 105 gives 5, 0 and 1 with shifts 0, 1 and 2, and the 0 keeps
        // its own row.
        for (std::int64_t resto = sotto; resto > 0; resto /= 10) {
            lavoro.parziali.push_back({sopra * (resto % 10), spostamento++});
        }
    }
    lavoro.prodotto = {sopra * sotto, lavoro.primo.decimali + lavoro.secondo.decimali};
    return lavoro;
}

}  // namespace schede
