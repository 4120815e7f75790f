// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/multiplications/numero_della_forma.h"

#include <cstdint>

#include "engine/core/cifre.h"
#include "engine/core/dadi.h"

namespace schede {

Decimale NumeroDellaForma(SorgenteCasuale& caso, FormaNumero forma) {
    const std::int64_t alto = PotenzaDiDieci(forma.cifre);
    if (forma.decimali == 0) {
        // 2 to 9, or 10^(n-1) + 1 to 10^n - 1.
        const std::int64_t basso = forma.cifre == 1 ? 2 : alto / 10 + 1;
        return Decimale::daIntero(basso + Dado(caso, alto - basso));
    }
    // The digits k = 10 r + u, u from 1 to 9. With one digit before the comma r runs from 0
    // (that digit may be the 0 of 0,45) and k = 1, a power of ten, is left out; with more, r
    // has one digit fewer than k and no leading 0.
    const bool unaCifraIntera = forma.cifre == forma.decimali + 1;
    const std::int64_t rBasso = unaCifraIntera ? 0 : alto / 100;
    const std::int64_t saltate = unaCifraIntera ? 1 : 0;
    const std::int64_t indice = saltate + Dado(caso, (alto / 10 - rBasso) * 9 - saltate);
    const std::int64_t k = 10 * (rBasso + indice / 9) + indice % 9 + 1;
    return Decimale::daMillesimi(k * PotenzaDiDieci(3 - forma.decimali));
}

}  // namespace schede
