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

/// The high-legibility font: a plain sans with open shapes and distinct I, l and 1, free, in
/// Debian's fonts-dejavu-core.
inline constexpr const char* kAltaLeggibilita = "DejaVu Sans";
inline constexpr const char* kPacchettoAltaLeggibilita = "fonts-dejavu-core";
inline constexpr int kPuntiAltaLeggibilita = 14;
inline constexpr int kColonneAltaLeggibilita = 3;

struct SceltePagina {
    SceltePagina() = default;
    /// A size alone: the pages at that size, every other choice at its default.
    SceltePagina(int punti_) : punti(punti_) {}  // NOLINT(google-explicit-constructor)

    int punti = 12;  ///< the text's size: 10, 12 or 14
    /// The corrections as one compact key of the whole set instead of a page per sheet.
    bool correzioniCompatte = false;
    /// "Alta leggibilità" (in tabella): kAltaLeggibilita's font, at least 14 points, wider
    /// gaps, at most 3 exercises to a row. The measure handed to the layout must be that font's.
    bool altaLeggibilita = false;
};

}  // namespace schede::pagine
