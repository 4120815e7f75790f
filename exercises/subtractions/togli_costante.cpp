// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 1 to 4: a drawn number plus one is the minuend, so taking away at most one unit
// always leaves something.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/maschere.h"
#include "exercises/subtractions/sottrazioni.h"

namespace schede::sottrazioni {
namespace {

struct Costante {
    Decimale valore;
    std::string_view scheda;      // literal in the worksheet, with the blank
    std::string_view correzione;  // literal before the difference
};

// In the order of kind 4's die: unit, tenth, hundredth.
constexpr std::array<Costante, 3> kCostanti{{
    {Decimale::daMillesimi(1000), " - 1 = ___ ", " - 1 = "},
    {Decimale::daMillesimi(100), " - 0,1 = ___ ", " - 0,1 = "},
    {Decimale::daMillesimi(10), " - 0,01 = ___ ", " - 0,01 = "},
}};

constexpr int kMista = -1;  // kind 4: the constant is drawn per exercise

std::string Scrivi(Decimale valore) {
    return Allinea(Formatta(valore, maschera::Intera, maschera::DecimaleSemplice), 4);
}

void TogliCostante(Contesto& c, std::string_view messaggio, int costante) {
    Griglia(c, messaggio, [&] {
        const std::int64_t massimo = c.Dado(2) == 0 ? 999 : 9999;
        const Decimale minuendo = c.NumeroCasuale(massimo) + Decimale::daIntero(1);
        const std::string testoMinuendo = Scrivi(minuendo);
        // The die comes after the minuend text, as on paper.
        const Costante& k =
            kCostanti[static_cast<std::size_t>(costante == kMista ? c.Dado(3) : costante)];
        const std::string testoDifferenza = Scrivi(minuendo - k.valore);
        return Cella{testoMinuendo + std::string(k.scheda),
                     testoMinuendo + std::string(k.correzione) + testoDifferenza + "  "};
    });
}

}  // namespace

void FaiScheda1(Contesto& c) { TogliCostante(c, "TOGLI SEMPRE UN'UNITA'", 0); }
void FaiScheda2(Contesto& c) { TogliCostante(c, "TOGLI SEMPRE UN DECIMO", 1); }
void FaiScheda3(Contesto& c) { TogliCostante(c, "TOGLI SEMPRE UN CENTESIMO", 2); }
void FaiScheda4(Contesto& c) { TogliCostante(c, "ESEGUI LE SOTTRAZIONI", kMista); }

}  // namespace schede::sottrazioni
