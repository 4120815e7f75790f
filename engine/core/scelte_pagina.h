// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's choices for the typeset pages of a set, handed to every layout. Each layout
// reads those it has and leaves the others; each default is the page an Italian class expects.
//
// Use:
//     SceltePagina scelte;     // 12 points, every other choice at its default
//     scelte.punti = 14;
//     scelte.quadretto = 10;   // large squares for the first year
//     Pagine pagine = ImpaginaColonna(schede, Lato::Scheda, scelte, misura);
//
// Each choice but the size has a name and words (kVociPagina): a kept sheet's file, the
// preview's settings and schede-cli say it the same way.

#include <span>
#include <string>
#include <string_view>

namespace schede::pagine {

/// Where a column operation writes its signs.
enum class LatoSegni {
    Destra,   ///< as Italian pupils: "+" right of the first operand, "=" right of the last
    Sinistra  ///< the operator left of the last operand, as English and German books
};

/// The sides of a square the column layouts can draw, in mm: 10 for the first year and large
/// print, 5 for the second and third, 4 for the fourth and fifth.
inline constexpr int kQuadrettiScelti[] = {4, 5, 10};
inline constexpr int kQuadrettoPredefinito = 5;

/// The high-legibility font: a plain sans with open shapes and distinct I, l and 1, free, in
/// Debian's fonts-dejavu-core.
inline constexpr const char* kAltaLeggibilita = "DejaVu Sans";
inline constexpr const char* kPacchettoAltaLeggibilita = "fonts-dejavu-core";
inline constexpr int kPuntiAltaLeggibilita = 14;
inline constexpr int kColonneAltaLeggibilita = 3;
/// "in colonna" with high legibility: the first year's large squares, whatever was chosen.
inline constexpr int kQuadrettoAltaLeggibilita = 10;

/// How a division in column is worked: every product written under its digits, or only the
/// remainders ("solo i resti").
enum class ModoDivisione { Estesa, Breve };

struct SceltePagina {
    SceltePagina() = default;
    /// A size alone: the pages at that size, every other choice at its default.
    SceltePagina(int punti_) : punti(punti_) {}  // NOLINT(google-explicit-constructor)

    int punti = 12;  ///< the text's size: 10, 12 or 14

    // In columns.
    LatoSegni segni = LatoSegni::Destra;
    int quadretto = kQuadrettoPredefinito;  ///< mm, one of kQuadrettiScelti
    bool nomiColonne = false;               ///< "h da u , d c" over each exercise
    bool rigaRiporti = true;  ///< an empty row for the carries above the first operand
    bool pareggia = false;    ///< the correction writes 671,0 - 2,8
    ModoDivisione divisione = ModoDivisione::Estesa;  ///< a division's working

    /// The corrections as one compact key of the whole set instead of a page per sheet.
    bool correzioniCompatte = false;
    /// "Alta leggibilità" (in tabella and in colonna): kAltaLeggibilita's font, at least 14
    /// points, wider gaps, at most 3 exercises to a row; in colonna on squares of
    /// kQuadrettoAltaLeggibilita mm. The measure handed to the layout must be that font's.
    bool altaLeggibilita = false;

    bool operator==(const SceltePagina&) const = default;
};

/// One page choice as it is written: its name ("segni"), the words it takes, the first the
/// default's ("destra", "sinistra"), the word of a set of choices and a word taken back.
struct VocePagina {
    std::string_view nome;
    std::span<const std::string_view> parole;
    std::string_view (*parola)(const SceltePagina& scelte);
    /// Sets the choice of `parola` into `scelte`; false for a word not on offer.
    bool (*leggi)(std::string_view parola, SceltePagina& scelte);

    /// Whether `scelte` has this choice at its default.
    bool Predefinita(const SceltePagina& scelte) const { return parola(scelte) == parole[0]; }
    /// "destra o sinistra", for a message on a word not on offer.
    std::string Elenco() const;
};

/// Every page choice but the size, in the order a file writes them.
std::span<const VocePagina> VociPagina();
/// The choice named `nome`; nullptr for no such name.
const VocePagina* VoceDiPagina(std::string_view nome);

}  // namespace schede::pagine
