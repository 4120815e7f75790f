// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sizes of a sheet the teacher may choose, on the worksheet window and on the command line,
// and the ones both start from.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace schede {

/// Rows of exercises a sheet may have.
inline constexpr std::array<std::int16_t, 6> kRigheScelte{3, 5, 10, 15, 20, 25};
/// Exercises per row: from 1 to this.
inline constexpr std::int16_t kColonneMassime = 6;

/// A font size on offer: its name and its points, on the screen and on paper.
struct GrandezzaCarattere {
    std::string_view nome;
    std::int16_t punti;
};
inline constexpr std::array<GrandezzaCarattere, 3> kGrandezzeCarattere{
    {{"piccolo", 10}, {"medio", 12}, {"grande", 14}}};

/// The names of the page layouts, as the command line and a kept sheet give them: the one list
/// of layouts (engine/layout/elenco_impaginazioni.h) names each by one of these. The first is
/// the printer's own, the worksheet window's.
inline constexpr std::string_view kImpaginazioneStampa = "stampa";
inline constexpr std::string_view kImpaginazioneTabella = "tabella";
inline constexpr std::string_view kImpaginazioneColonna = "colonna";
inline constexpr std::string_view kImpaginazioneCifre = "cifre";
inline constexpr std::array<std::string_view, 4> kImpaginazioni{
    kImpaginazioneStampa, kImpaginazioneTabella, kImpaginazioneColonna, kImpaginazioneCifre};

/// What a worksheet window starts with, and the command line unless told otherwise.
inline constexpr std::int16_t kRighePredefinite = 5;
inline constexpr std::int16_t kColonnePredefinite = 2;
inline constexpr std::int16_t kPuntiPredefiniti = 12;

/// Where the default rows stand among kRigheScelte.
inline constexpr std::size_t kSceltaRighePredefinita = static_cast<std::size_t>(
    std::find(kRigheScelte.begin(), kRigheScelte.end(), kRighePredefinite) - kRigheScelte.begin());
/// Where the default size stands among kGrandezzeCarattere.
inline constexpr std::size_t kSceltaPuntiPredefinita = static_cast<std::size_t>(
    std::find_if(kGrandezzeCarattere.begin(), kGrandezzeCarattere.end(),
                 [](const GrandezzaCarattere& g) { return g.punti == kPuntiPredefiniti; }) -
    kGrandezzeCarattere.begin());
static_assert(kSceltaRighePredefinita < kRigheScelte.size(), "default rows not on offer");
static_assert(kSceltaPuntiPredefinita < kGrandezzeCarattere.size(), "default size not on offer");
static_assert(kColonnePredefinite >= 1 && kColonnePredefinite <= kColonneMassime);

}  // namespace schede
