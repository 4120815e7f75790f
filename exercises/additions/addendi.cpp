// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 5 to 8: adding two or three random numbers.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/maschere.h"
#include "exercises/additions/addizioni.h"
#include "exercises/additions/estrazioni.h"

namespace schede::addizioni {

namespace {

constexpr std::string_view kMessaggio = "ESEGUI LE ADDIZIONI";

using ScriviAddendo = std::string (*)(Decimale);

// Kind 5 writes its operands with the decimal mask alone: a whole one keeps the comma.
std::string AddendoDecimale(Decimale x) {
    return Allinea(ScriviMaschera(x, maschera::DecimaleSemplice), 4);
}

std::string Addendo(Decimale x) {
    return Allinea(Formatta(x, maschera::InteraRaggruppata, maschera::DecimaleSemplice), 4);
}

// The sum takes the grouped decimal mask alone, not padded: a whole sum ends with the comma.
Cella Addizione(std::initializer_list<Decimale> addendi, ScriviAddendo scrivi) {
    std::string operazione;
    Decimale somma;
    for (const Decimale& x : addendi) {
        if (!operazione.empty()) operazione += " + ";
        operazione += scrivi(x);
        somma += x;
    }
    return Cella{operazione + " = ___ ",
                 operazione + " = " + ScriviMaschera(somma, maschera::DecimaleRaggruppata)};
}

// A whole draw is divided by 10 once; what is still whole stays so.
Decimale DecimoSeIntero(Decimale x) {
    return x.eIntero() ? Decimale::daMillesimi(x.millesimi() / 10) : x;
}

}  // namespace

void FaiScheda5(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        Decimale x = EstraiDecimale(c);
        Decimale y = EstraiDecimale(c);
        x = DecimoSeIntero(x);
        y = DecimoSeIntero(y);
        return Addizione({x, y}, AddendoDecimale);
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
        return Addizione({x, y}, Addendo);
    });
}

void FaiScheda7(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        const Decimale x = EstraiMisto(c);
        const Decimale y = EstraiMisto(c);
        return Addizione({x, y}, Addendo);
    });
}

void FaiScheda8(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        const Decimale x = EstraiMisto(c);
        const Decimale y = EstraiMisto(c);
        const Decimale z = EstraiMisto(c);
        return Addizione({x, y, z}, Addendo);
    });
}

}  // namespace schede::addizioni
