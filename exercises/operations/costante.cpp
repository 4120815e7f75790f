// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string>
#include <string_view>

#include "exercises/operations/operazioni.h"

namespace schede::operazioni {

namespace {

struct Valore {
    Decimale valore;
    std::string_view testo;  // as the sheet writes it after the sign
};

// In the order of kind 4's die: face 0 the unit, 1 the tenth, 2 the hundredth.
constexpr std::array<Valore, 3> kCostanti{{
    {Decimale::daIntero(1), "1"},
    {Decimale::daMillesimi(100), "0,1"},
    {Decimale::daMillesimi(10), "0,01"},
}};

std::string Testo(Decimale x) {
    return Allinea(Formatta(x, maschera::Intera, maschera::DecimaleSemplice), 4);
}

}  // namespace

void SchedaCostante(Contesto& c, const SchedeCostanti& schede, Costante costante) {
    const bool piu = schede.segno == Segno::Piu;
    Griglia(c, schede.messaggi[static_cast<std::size_t>(costante)], [&] {
        const Decimale a = EstraiDecimale(c) + Decimale::daIntero(piu ? 0 : 1);
        const std::string operando = Testo(a);
        // Kind 4 throws its die only now, after the operand.
        const Valore& k = kCostanti[static_cast<std::size_t>(
            costante == Costante::Mista ? c.Dado(3) : static_cast<std::int64_t>(costante))];
        const std::string operazione =
            operando + (piu ? " + " : " - ") + std::string(k.testo) + " = ";
        const std::string risultato = Testo(piu ? a + k.valore : a - k.valore);
        return Cella{operazione + "___ ", operazione + risultato + "  "};
    });
}

}  // namespace schede::operazioni
