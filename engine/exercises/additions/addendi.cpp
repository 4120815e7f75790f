// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 5 to 8: adding two or three random numbers.

#include <string_view>

#include "engine/exercises/additions/addizioni.h"
#include "engine/exercises/operations/operazioni.h"

namespace schede::addizioni {

namespace {

using namespace operazioni;

constexpr std::string_view kMessaggio = "ESEGUI LE ADDIZIONI";

}  // namespace

void FaiScheda5(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        const Decimale x = DecimoSeIntero(EstraiDecimale(c));
        const Decimale y = DecimoSeIntero(EstraiDecimale(c));
        // The decimal mask for every value, a whole one written without its comma.
        return Conto(Operazione::Somma, {{x, kSempreDecimale}, {y, kSempreDecimale}});
    });
}

void FaiScheda6(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        Decimale x = EstraiDecimale(c);
        Decimale y = EstraiDecimale(c);
        const std::int64_t quale = c.Dado(2);
        // Massimo is still the bound of Y's draw, whichever operand is replaced.
        const Decimale intero = Decimale::daIntero(c.Dado(c.stato.Massimo));
        (quale == 0 ? x : y) = intero;
        return Conto(Operazione::Somma, {{x}, {y}});
    });
}

void FaiScheda7(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        const Decimale x = EstraiMisto(c);
        const Decimale y = EstraiMisto(c);
        return Conto(Operazione::Somma, {{x}, {y}});
    });
}

void FaiScheda8(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        const Decimale x = EstraiMisto(c);
        const Decimale y = EstraiMisto(c);
        const Decimale z = EstraiMisto(c);
        return Conto(Operazione::Somma, {{x}, {y}, {z}});
    });
}

}  // namespace schede::addizioni
