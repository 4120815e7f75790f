// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the additions and the subtractions windows share: the operand draws, the exercise of
// a sum or a difference and the kinds that add or take away a constant unit, tenth or hundredth.
// Both windows call these with their own sign; the draws are the same on both sides, so a
// script of random numbers gives the same operands in either window.

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/core/decimale.h"
#include "engine/core/maschere.h"
#include "engine/core/scheda.h"

namespace schede::operazioni {

/// How an operand is written: padded to 4 characters, with the whole mask for a whole value
/// and the decimal mask for the rest (kFormatta); some kinds give every value the decimal
/// mask, others the whole one.
inline constexpr Scrittura kSempreDecimale = SoloDecimale(maschera::DecimaleSemplice, 4);
inline constexpr Scrittura kSempreIntera{maschera::InteraRaggruppata, maschera::InteraRaggruppata,
                                         4};
inline constexpr Scrittura kFormatta{maschera::InteraRaggruppata, maschera::DecimaleSemplice, 4};

/// One operand and how it is written.
struct Operando {
    Decimale valore;
    Scrittura scrittura = kFormatta;
};

/// A sum or a difference of the operands, in order, its result the blank: the operands padded
/// to 4 characters, the result with the grouped decimal mask, not padded.
///
/// **Example**: `Conto(Operazione::Differenza, {{Decimale::daIntero(12)},
/// {Decimale::daMillesimi(500)}})` is written "  12 -  0,5 = ___ " and "  12 -  0,5 = 11,5".
Esercizio Conto(Operazione operazione, std::initializer_list<Operando> operandi);

/// A die of 2 chooses Massimo (999 or 9999), then NumeroCasuale: 0,001 up to 99,9 or 999,9.
/// Three draws.
Decimale EstraiDecimale(Contesto& c);

/// A die of 3: face 0 a decimal under 999, face 1 a decimal under 9999, face 2 a whole
/// number from 0 to 9998. On face 2 NumeroCasuale is still drawn and its value dropped, then
/// one more draw gives the whole number. Three or four draws.
Decimale EstraiMisto(Contesto& c);

/// A tenth of `valore`, truncated to whole thousandths: 250 gives 25, 0,001 gives 0.
constexpr Decimale Decimo(Decimale valore) {
    return Decimale::daMillesimi(valore.millesimi() / 10);
}

/// A whole draw divided by 10 once; what is still whole stays so.
constexpr Decimale DecimoSeIntero(Decimale valore) {
    return valore.eIntero() ? Decimo(valore) : valore;
}

/// Which constant a sheet of kinds 1 to 4 adds or takes away; Mista draws one per exercise.
enum class Costante { Unita, Decimo, Centesimo, Mista };

/// A window's kinds 1 to 4: its operation (Somma or Differenza), and the instruction line of
/// each kind in the order of Costante.
struct SchedeCostanti {
    Operazione operazione;
    std::array<std::string_view, 4> messaggi;
};

/// One sheet of kinds 1 to 4: EstraiDecimale plus or minus the constant. Taking away, the drawn
/// number is raised by one first, so that something is always left.
void SchedaCostante(Contesto& c, const SchedeCostanti& schede, Costante costante);

}  // namespace schede::operazioni
