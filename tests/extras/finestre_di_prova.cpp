// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/extras/finestre_di_prova.h"

#include <array>
#include <string>

#include "engine/core/scheda.h"

namespace schede::test {

namespace {

void Somme(Contesto& c) {
    Griglia(c, "ESEGUI LE ADDIZIONI", [&] {
        const std::int64_t a = c.Dado(1000);
        const std::int64_t b = c.Dado(1000);
        const std::string operazione = std::to_string(a) + " + " + std::to_string(b) + " = ";
        return Cella{operazione + "______", operazione + std::to_string(a + b)};
    });
}

void Lettere(Contesto& c) {
    Griglia(c, "SCRIVI LA LETTERA", [&] {
        const std::string lettera = c.Dado(2) == 0 ? "X" : "Y";
        return Cella{lettera + " = ___", lettera + " = " + lettera};
    });
}

constexpr std::array<Generatore, 2> kGeneratori{Somme, Lettere};

}  // namespace

std::span<const FinestraStampa> FinestreDiProva() {
    static const std::array<FinestraStampa, 1> finestre{{
        {.nome = "formStampaProva", .area = "prova", .generatori = kGeneratori},
    }};
    return finestre;
}

}  // namespace schede::test
