// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/finestre.h"

#include <array>

#include "exercises/additions/addizioni.h"
#include "exercises/numbers/numeri.h"
#include "exercises/powers_of_ten/potenze_di_dieci.h"
#include "exercises/subtractions/sottrazioni.h"

namespace schede {

// Keeps the worksheet windows in one table and looks them up by area word. The table is built on
// the first call and lasts until the program ends, so the span and the pointers from TrovaFinestra
// stay valid between calls.
std::span<const FinestraStampa> FinestreStampa() {
    static const std::array<FinestraStampa, 5> finestre{{
        {"formStampaAddizioni", "addizioni", 8, GeneratoriAddizioni()},
        {"formStampaSottrazioni", "sottrazioni", 10, GeneratoriSottrazioni()},
        {"formStampaMoltiplicazioni", "moltiplicazioni", 1, GeneratoriMoltiplicazioni()},
        {"formStampaDivisioni", "divisioni", 1, GeneratoriDivisioni()},
        {"formStampaNumeri", "numeri", 3, GeneratoriNumeri()},
    }};
    return finestre;
}

const FinestraStampa* TrovaFinestra(std::string_view area) {
    for (const FinestraStampa& finestra : FinestreStampa()) {
        // Exact comparison, capitals included: "Numeri" does not find "numeri".
        if (finestra.area == area) return &finestra;
    }
    return nullptr;
}

}  // namespace schede
