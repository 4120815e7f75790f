// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 5 to 8: one number minus another. Each kind keeps the minuend from falling below the
// subtrahend in its own way; all four write the same cell.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/maschere.h"
#include "exercises/subtractions/sottrazioni.h"

namespace schede::sottrazioni {
namespace {

constexpr std::string_view kMessaggio = "ESEGUI LE SOTTRAZIONI";

// The masks of an operand: the whole one for whole values, the other for the rest. A pair
// with the same mask twice writes every value with it, a whole one with its trailing comma.
struct Maschere {
    std::string_view intera;
    std::string_view decimale;
};

constexpr Maschere kSempreDecimale{maschera::DecimaleSemplice, maschera::DecimaleSemplice};
constexpr Maschere kSempreIntera{maschera::InteraRaggruppata, maschera::InteraRaggruppata};
constexpr Maschere kFormatta{maschera::InteraRaggruppata, maschera::DecimaleSemplice};

std::string Operando(Decimale valore, Maschere maschere) {
    return Allinea(Formatta(valore, maschere.intera, maschere.decimale), 4);
}

Cella Sottrazione(Decimale minuendo, Decimale sottraendo, Maschere delMinuendo,
                  Maschere delSottraendo) {
    const std::string operazione =
        Operando(minuendo, delMinuendo) + " - " + Operando(sottraendo, delSottraendo);
    return Cella{
        operazione + " = ___ ",
        operazione + " = " + ScriviMaschera(minuendo - sottraendo, maschera::DecimaleRaggruppata)};
}

Decimale Decimo(Decimale valore) { return Decimale::daMillesimi(valore.millesimi() / 10); }

// Die of 2: up to 99,9 or up to 999,9.
Decimale NumeroDecimale(Contesto& c) { return c.NumeroCasuale(c.Dado(2) == 0 ? 999 : 9999); }

// Die of 3: up to 99,9, up to 999,9, or a whole number below 9999. NumeroCasuale is drawn
// on every face; the whole face throws its value away.
Decimale NumeroMisto(Contesto& c) {
    const std::int64_t faccia = c.Dado(3);
    const Decimale numero = c.NumeroCasuale(faccia == 0 ? 999 : 9999);
    return faccia == 2 ? Decimale::daIntero(c.Dado(9999)) : numero;
}

}  // namespace

void FaiScheda5(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        Decimale x = NumeroDecimale(c);
        Decimale y = NumeroDecimale(c);
        // Once only: 250 becomes 25 and stays whole.
        if (x.eIntero()) x = Decimo(x);
        if (y.eIntero()) y = Decimo(y);
        if (y > x) std::swap(x, y);
        return Sottrazione(x, y, kSempreDecimale, kSempreDecimale);
    });
}

void FaiScheda6(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        Decimale minuendo = NumeroDecimale(c);
        // Below the minuend's whole part; 0 whenever the minuend is below 1.
        Decimale sottraendo = Decimale::daIntero(c.Dado(minuendo.parteIntera()));
        if (sottraendo == Decimale{}) {
            minuendo += Decimale::daIntero(3 + c.Dado(5));
            sottraendo = Decimale::daIntero(3);
        }
        return Sottrazione(minuendo, sottraendo, kFormatta, kSempreIntera);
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
        return Sottrazione(minuendo, sottraendo, kFormatta, kFormatta);
    });
}

void FaiScheda8(Contesto& c) {
    Griglia(c, kMessaggio, [&] {
        Decimale x = NumeroMisto(c);
        Decimale y = NumeroMisto(c);
        if (x < y) std::swap(x, y);
        return Sottrazione(x, y, kFormatta, kFormatta);
    });
}

}  // namespace schede::sottrazioni
