// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/dadi.h"

#include <algorithm>
#include <cmath>

namespace schede {

std::int64_t Dado(SorgenteCasuale& caso, std::int64_t facce) {
    const double prodotto = static_cast<double>(facce) * caso.Estrai();
    const auto faccia = static_cast<std::int64_t>(std::floor(prodotto));
    // A draw is below 1, so the product is below facce; the clamp guards a faulty source.
    return std::clamp<std::int64_t>(faccia, 0, std::max<std::int64_t>(facce - 1, 0));
}

Decimale NumeroCasuale(SorgenteCasuale& caso, StatoCondiviso& stato) {
    const std::int64_t k = Dado(caso, stato.Massimo) + 1;
    static constexpr std::int64_t kMillesimiPerFaccia[] = {100, 10, 1};  // k/10, k/100, k/1000
    stato.Numero = Decimale::daMillesimi(k * kMillesimiPerFaccia[Dado(caso, 3)]);
    return stato.Numero;
}

}  // namespace schede
