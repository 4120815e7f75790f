// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 1 to 4: a random decimal plus one unit, one tenth or one hundredth.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/maschere.h"
#include "exercises/additions/addizioni.h"
#include "exercises/additions/estrazioni.h"

namespace schede::addizioni {

namespace {

struct Costante {
    Decimale valore;
    std::string_view scheda;      // with the blank
    std::string_view correzione;  // the result follows
};

// In the order of kind 4's die: face 0 the unit, 1 the tenth, 2 the hundredth.
constexpr std::array<Costante, 3> kCostanti{{
    {Decimale::daIntero(1), " + 1 = ___ ", " + 1 = "},
    {Decimale::daMillesimi(100), " + 0,1 = ___ ", " + 0,1 = "},
    {Decimale::daMillesimi(10), " + 0,01 = ___ ", " + 0,01 = "},
}};
constexpr int kUnita = 0;
constexpr int kDecimo = 1;
constexpr int kCentesimo = 2;
constexpr int kMista = -1;  // kind 4: a die picks the constant of each exercise

std::string Testo(Decimale x) {
    return Allinea(Formatta(x, maschera::Intera, maschera::DecimaleSemplice), 4);
}

void SchedaCostante(Contesto& c, std::string_view messaggio, int costante) {
    Griglia(c, messaggio, [&] {
        const Decimale a = EstraiDecimale(c);
        const std::string operando = Testo(a);
        // Kind 4 throws its die only now, after the operand.
        const Costante& k =
            kCostanti[static_cast<std::size_t>(costante == kMista ? c.Dado(3) : costante)];
        const std::string risultato = Testo(a + k.valore);
        return Cella{operando + std::string(k.scheda),
                     operando + std::string(k.correzione) + risultato + "  "};
    });
}

}  // namespace

void FaiScheda1(Contesto& c) { SchedaCostante(c, "AGGIUNGI SEMPRE UN'UNITA'", kUnita); }
void FaiScheda2(Contesto& c) { SchedaCostante(c, "AGGIUNGI SEMPRE UN DECIMO", kDecimo); }
void FaiScheda3(Contesto& c) { SchedaCostante(c, "AGGIUNGI SEMPRE UN CENTESIMO", kCentesimo); }
void FaiScheda4(Contesto& c) { SchedaCostante(c, "ESEGUI LE ADDIZIONI", kMista); }

}  // namespace schede::addizioni
