// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's choices for the typeset pages of a set, handed to every layout. Each layout
// reads those it has and leaves the others; the defaults give the pages as they always were.
//
// Use:
//     SceltePagina scelte;     // 12 points, every other choice at its default
//     scelte.punti = 14;
//     Pagine pagine = ImpaginaTabella(schede, Lato::Scheda, scelte, misura);

namespace schede::pagine {

/// How a division in column is worked: every product written under its digits, or only the
/// remainders ("solo i resti").
enum class ModoDivisione { Estesa, Breve };

struct SceltePagina {
    SceltePagina() = default;
    /// A size alone: the pages at that size, every other choice at its default.
    SceltePagina(int punti_) : punti(punti_) {}  // NOLINT(google-explicit-constructor)

    int punti = 12;                                   ///< the text's size: 10, 12 or 14
    ModoDivisione divisione = ModoDivisione::Estesa;  ///< "in colonna"
};

}  // namespace schede::pagine
