// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/additions/addizioni.h"

#include <array>

namespace schede {

// Gives the table of the eight additions generators, FaiScheda1 first. The array is static, so it
// outlives the call.
TabellaGeneratori GeneratoriAddizioni() {
    static constexpr std::array<Generatore, 8> kGeneratori{
        addizioni::FaiScheda1, addizioni::FaiScheda2, addizioni::FaiScheda3, addizioni::FaiScheda4,
        addizioni::FaiScheda5, addizioni::FaiScheda6, addizioni::FaiScheda7, addizioni::FaiScheda8,
    };
    return kGeneratori;
}

}  // namespace schede
