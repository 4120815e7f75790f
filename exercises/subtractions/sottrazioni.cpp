// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/subtractions/sottrazioni.h"

#include <array>

namespace schede {

// Gives the table of the ten subtractions generators, FaiScheda1 first. The array is static, so it
// outlives the call.
TabellaGeneratori GeneratoriSottrazioni() {
    using namespace sottrazioni;
    static constexpr std::array<Generatore, 10> generatori{
        FaiScheda1, FaiScheda2, FaiScheda3, FaiScheda4, FaiScheda5,
        FaiScheda6, FaiScheda7, FaiScheda8, FaiScheda9, FaiScheda10,
    };
    return generatori;
}

}  // namespace schede
