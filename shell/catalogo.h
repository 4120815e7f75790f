// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menus as data: the main menu's buttons, and for each area menu its look, its back
// button and its exercise buttons, each with the Tipo it stores and the worksheet window it
// opens.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/window/twips.h"

namespace schede {

struct Rgb {
    int r, g, b;
};

/// One exercise button of an area menu.
struct VoceCatalogo {
    std::string_view bottone;     ///< objectName, e.g. "Command3"
    std::string_view didascalia;  ///< caption, exact
    Twips posto;
    double punti;       ///< "Arial" bold at these points
    std::int16_t tipo;  ///< stored in Tipo
};

/// One area menu.
struct MenuArea {
    std::string_view nome;         ///< objectName, e.g. "FormMenuAddizioni"
    std::string_view bottoneMenu;  ///< the main menu's button that opens it
    Rgb sfondo;
    std::string_view titolo;  ///< Label1
    Twips postoTitolo;
    double puntiTitolo;
    std::string_view indietro;  ///< Command1's caption
    Twips postoIndietro;
    std::string_view finestra;  ///< the worksheet window its buttons open
    std::span<const VoceCatalogo> voci;
};

/// A plain button of the main menu; `apre` is the area menu it opens, empty for the others.
struct VoceMenu {
    std::string_view bottone;
    std::string_view didascalia;
    Twips posto;
    double punti;
    bool grassetto;
    std::string_view apre;
};

/// The five area menus, in the main menu's order.
std::span<const MenuArea> MenuAree();
/// The area menu named `nome`, or nullptr.
const MenuArea* TrovaMenuArea(std::string_view nome);
/// The main menu's buttons.
std::span<const VoceMenu> VociMenu();

}  // namespace schede
