// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The catalogue: the five areas of the program as data. Each has its command-line word, its
// worksheet window (name and colour), its menu and, per exercise button, one kind of sheet
// with its generator. The dispatch tables, the kind counts, the menus of the shell and the
// configuration of each worksheet window are all read from here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/aspetto.h"
#include "engine/core/cambi.h"
#include "engine/core/nuova_scheda.h"

namespace schede {

/// One exercise button of an area menu: one kind of sheet.
struct VoceCatalogo {
    std::string_view bottone;     ///< objectName, e.g. "Command3"
    std::string_view didascalia;  ///< caption, exact
    Twips posto;
    double punti;       ///< "Arial" bold at these points
    std::int16_t tipo;  ///< stored in Tipo: the button's place in its area's list, from 1
    Generatore genera;  ///< the kind's generator
};

/// The look of an area menu besides its exercise buttons.
struct MenuArea {
    std::string_view nome;  ///< objectName
    Rgb sfondo;
    std::string_view titolo;  ///< Label1
    Twips postoTitolo;
    double puntiTitolo;
    std::string_view indietro;  ///< Command1's caption
    Twips postoIndietro;
};

/// One area: its worksheet window, its menu and its kinds.
struct FinestraStampa {
    std::string_view nome;         ///< the worksheet window's objectName
    std::string_view area;         ///< the command line's word, e.g. "addizioni"
    Rgb sfondo{};                  ///< the worksheet window's background
    TabellaGeneratori generatori;  ///< entry i: the generator of Tipo i + 1
    MenuArea menu{};
    std::span<const VoceCatalogo> voci{};  ///< the menu's exercise buttons, kind by kind

    /// How many kinds the area offers.
    int Tipi() const { return static_cast<int>(generatori.size()); }
    /// The kind in words on one line, for a kept sheet's reader: "addizioni, tipo 5: " and
    /// its button's caption.
    std::string Descrizione(int tipo) const;
};

/// The areas, in the order of the catalogue.
enum Area : std::size_t { kAddizioni, kSottrazioni, kMoltiplicazioni, kDivisioni, kNumeri, kAree };

/// The five areas, in the order above.
std::span<const FinestraStampa> FinestreStampa();
/// One area of the five.
inline const FinestraStampa& Finestra(Area area) { return FinestreStampa()[area]; }
/// The dispatch table of an area.
inline TabellaGeneratori Generatori(Area area) { return Finestra(area).generatori; }
/// The area of a command-line word, or nullptr.
const FinestraStampa* TrovaFinestra(std::string_view area);

/// The carrying choices of kind `tipo` of `finestra`: both for the additions and the
/// subtractions where a draw may or may not carry; "con" alone where every draw (or all but
/// a handful in a thousand) carries; none for the other areas.
CambiPossibili CambiDi(const FinestraStampa& finestra, int tipo);
/// The same for every kind of the area, in the order of Tipo (empty: none offers a choice).
std::span<const CambiPossibili> CambiDellArea(const FinestraStampa& finestra);

/// Whether kind `tipo` of `finestra` can meet `cambi`; "come capita" always.
bool AmmetteCambi(const FinestraStampa& finestra, int tipo, Cambi cambi);

/// What a button of the main menu does.
enum class AzioneMenu { ApreArea, Informazioni, Esci };

/// A button of the main menu; `area` is the area whose menu it opens (ApreArea only).
struct VoceMenu {
    std::string_view bottone;
    std::string_view didascalia;
    Twips posto;
    double punti;
    bool grassetto;
    AzioneMenu azione;
    const FinestraStampa* area = nullptr;
};

/// The main menu's buttons.
std::span<const VoceMenu> VociMenu();
/// The main menu's button that opens `area`'s menu.
const VoceMenu& VoceDi(const FinestraStampa& area);

}  // namespace schede
