// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lines that open every sheet in the page layouts, the same height on the worksheet and
// on its correction, so that the exercises below stand at the same place on both.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/pagine.h"

namespace schede::pagine {

inline constexpr double kMmPerPunto = 25.4 / 72.0;
inline constexpr double kMargineLato = 15.0;  ///< left and right
inline constexpr double kMargineAlto = 15.0;
inline constexpr double kMargineBasso = 15.0;
/// The shortest blank of a typeset page, in underscores.
inline constexpr int kTrattiMinimi = 4;

/// What opens a sheet: which sheet of how many, and which of the two texts.
struct Apertura {
    int numero = 1;  ///< k in "Scheda k di N"
    int di = 1;      ///< N; the line is left out for a single sheet
    bool correzione = false;
    std::string_view messaggio;      ///< the instruction line
    double sinistra = kMargineLato;  ///< where the lines start: with the exercises below
};

/// The instruction line as a typeset page writes it: a vowel closed by an apostrophe at the end
/// of a word is the accented vowel the texts could not type ("UNITA'" gives "UNITÀ"); an
/// apostrophe before a letter is an elision and stays ("UN'UNITA'" gives "UN'UNITÀ").
std::string ConAccenti(std::string_view testo);

/// Writes, on `pagina` from the top margin: "Nome … Data …" on the worksheet or "CORREZIONE"
/// on the correction; "Scheda k di N" in a set; the instruction line, with its accents. Returns the
/// y (mm) where the exercises may begin.
double ScriviIntestazione(Pagine& pagine, int pagina, const Apertura& apertura, double punti);

/// The short header of a sheet's pages after its first, so that shuffled pages find their
/// sheet and their pupil: the name line (on the correction "CORREZIONE") and "Scheda k di N ·
/// pagina p di P" ("pagina p di P" for a single sheet). P is known only once the sheet is laid
/// out: each header is noted in `seguiti` and ChiudiSeguiti writes it. Returns the y (mm) where
/// the exercises may begin.
double ScriviSeguito(Pagine& pagine, int pagina, const Apertura& apertura, int pagina_della_scheda,
                     double punti, std::vector<std::size_t>& seguiti);

/// Notes that a sheet's rows hold only `quanti` exercises (Pagine::entranoPerRiga).
inline void Entrano(Pagine& pagine, int quanti) {
    pagine.entranoPerRiga =
        pagine.entranoPerRiga == 0 ? quanti : std::min(pagine.entranoPerRiga, quanti);
}

/// Writes the number of pages of the sheet, `quante`, into the headers noted in `seguiti`,
/// and forgets them; Pagine::pagineScheda keeps the most.
void ChiudiSeguiti(Pagine& pagine, std::vector<std::size_t>& seguiti, int quante);

}  // namespace schede::pagine
