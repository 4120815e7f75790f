// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/extras/finestre_di_prova.h"

#include <array>
#include <string>

#include "engine/core/maschere.h"
#include "engine/core/scheda.h"

namespace schede::test {

namespace {

// Builds one test window with two generators, each handing Griglia a lambda that makes one
// exercise. The result comes from the same Decimale values as the terms, so question and answer
// agree. The window is static because FinestreDiProva returns a span, which refers to the array
// and does not keep it alive.
constexpr Scrittura kIntero{maschera::Intera, maschera::Intera};

void Somme(Contesto& c) {
    Griglia(c, "ESEGUI LE ADDIZIONI", [&] {
        const Decimale a = Decimale::daIntero(c.Dado(1000));
        const Decimale b = Decimale::daIntero(c.Dado(1000));
        return Esercizio{.operazione = Operazione::Somma,
                         .termini = {{a, kIntero}, {b, kIntero}},
                         .risultato = {a + b, kIntero, true},
                         .forma = {.spazio = "______"}};
    });
}

void Cifre(Contesto& c) {
    Griglia(c, "SCRIVI LA CIFRA", [&] {
        // The draw of 0 or 1 becomes a digit of 1 or 2, so three exercises have 2 x 2 x 2 = 8
        // outcomes.
        const Decimale cifra = Decimale::daIntero(1 + c.Dado(2));
        return Esercizio{.operazione = Operazione::Somma,
                         .termini = {{cifra, kIntero}},
                         .risultato = {cifra, kIntero, true},
                         .forma = {.spazio = "___"}};
    });
}

constexpr std::array<Generatore, 2> kGeneratori{Somme, Cifre};

}  // namespace

std::span<const FinestraStampa> FinestreDiProva() {
    static const std::array<FinestraStampa, 1> finestre{{
        {.nome = "formStampaProva", .area = "prova", .generatori = kGeneratori},
    }};
    return finestre;
}

}  // namespace schede::test
