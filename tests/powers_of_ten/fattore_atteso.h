// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which numbers FattoreCasuale may give, stated from its forms: k / 10^p with k of one digit
// (p 0 to 3), of two digits not ending in 9 (p 0 to 3) or of three digits with tens not 0
// and units not 9 (p 1 to 3).

#include <cstdint>

#include "engine/core/decimale.h"

namespace schede::test {

inline bool KAmmesso(std::int64_t k, int cifre) {
    switch (cifre) {
        case 1:
            return k >= 1 && k <= 9;
        case 2:
            return k >= 10 && k <= 99 && k % 10 != 9;
        default:
            return k >= 100 && k <= 999 && k % 10 != 9 && k / 10 % 10 != 0;
    }
}

inline bool FattorePossibile(Decimale x) {
    struct Forma {
        int cifre;
        std::int64_t scala;
    };
    constexpr Forma forme[] = {{1, 1},   {1, 10},   {1, 100}, {1, 1000}, {2, 1},   {2, 10},
                               {2, 100}, {2, 1000}, {3, 10},  {3, 100},  {3, 1000}};
    for (const Forma forma : forme) {
        const std::int64_t per = x.millesimi() * forma.scala;
        if (per % 1000 == 0 && KAmmesso(per / 1000, forma.cifre)) return true;
    }
    return false;
}

}  // namespace schede::test
