// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 5 to 8: one number minus another. Each kind keeps the minuend from falling below the
// subtrahend in its own way; all four write the same cell.

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/exercises/operations/operazioni.h"
#include "engine/exercises/subtractions/sottrazioni.h"

namespace schede::sottrazioni {
namespace {

using namespace operazioni;

constexpr std::string_view kMessaggio = "ESEGUI LE SOTTRAZIONI";

}  // namespace

void FaiScheda5(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        // Once only: 250 becomes 25 and stays whole.
        Decimale x = DecimoSeIntero(EstraiDecimale(c));
        Decimale y = DecimoSeIntero(EstraiDecimale(c));
        if (y > x) std::swap(x, y);
        return Conto(Operazione::Differenza, {{x, kSempreDecimale}, {y, kSempreDecimale}});
    });
}

void FaiScheda6(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        Decimale minuendo = EstraiDecimale(c);
        // Below the minuend's whole part; 0 whenever the minuend is below 1.
        Decimale sottraendo = Decimale::daIntero(c.Dado(minuendo.parteIntera()));
        if (sottraendo == Decimale{}) {
            minuendo += Decimale::daIntero(3 + c.Dado(5));
            sottraendo = Decimale::daIntero(3);
        }
        return Conto(Operazione::Differenza, {{minuendo}, {sottraendo, kSempreIntera}});
    });
}

void FaiScheda7(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        const Decimale minuendo = Decimale::daIntero(c.Dado(999));
        static constexpr std::int64_t kScala[] = {10, 100, 1000};
        Decimale sottraendo = c.NumeroCasuale(minuendo.parteIntera() * kScala[c.Dado(3)]);
        // In whole thousandths every step is exact for a minuend of 1 or more; for 0 the
        // last step truncates 0,001 to 0, so the loop always ends.
        while (sottraendo > minuendo) sottraendo = Decimo(sottraendo);
        return Conto(Operazione::Differenza, {{minuendo}, {sottraendo}});
    });
}

void FaiScheda8(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        Decimale x = EstraiMisto(c);
        Decimale y = EstraiMisto(c);
        if (x < y) std::swap(x, y);
        return Conto(Operazione::Differenza, {{x}, {y}});
    });
}

}  // namespace schede::sottrazioni
