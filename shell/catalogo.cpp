// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/catalogo.h"

#include <array>

namespace schede {

namespace {

// The last number of an entry is the Tipo the exercise is started with, and it is unrelated to the
// number in the button's name: Command14 stores 4, Command5 stores 7. The array's size is written
// out, so change it with the entries: with fewer entries than the size, the rest would silently
// become blank buttons.
const std::array<VoceCatalogo, 8> kAddizioni{{
    {"Command3", "+ 1", {240, 1320, 2895, 700}, 9.75, 1},
    {"Command2", "+ 0,1", {240, 2160, 2895, 700}, 9.75, 2},
    {"Command4", "+ 0,01", {240, 3000, 2895, 700}, 9.75, 3},
    {"Command14", "+1     + 0,1        + 0,01", {240, 3840, 2880, 700}, 9.75, 4},
    {"Command15", "due addendi decimali", {240, 4680, 2880, 700}, 9.75, 5},
    {"Command16", "un addendo decimale e uno intero", {3840, 1320, 2880, 700}, 9.75, 6},
    {"Command5", "addizioni miste", {3840, 2160, 2880, 700}, 9.75, 7},
    {"Command20", "tre addendi", {3840, 3000, 2880, 700}, 9.75, 8},
}};

// Button names are unique only within one menu: Command3 is "- 1" here, "+ 1" among the additions
// and the "Addizioni" button of the main menu. The repeated spaces in captions are part of the
// text.
const std::array<VoceCatalogo, 10> kSottrazioni{{
    {"Command3", "- 1", {240, 1320, 2895, 700}, 9.75, 1},
    {"Command2", "- 0,1", {240, 2160, 2895, 700}, 9.75, 2},
    {"Command4", "-  0,01", {240, 3000, 2895, 700}, 9.75, 3},
    {"Command14", "-1     - 0,1      - 0,01", {240, 3840, 2880, 700}, 9.75, 4},
    {"Command15", "due numeri decimali", {240, 4680, 2880, 700}, 9.75, 5},
    {"Command16", "minuendo decimale sottraendo intero", {3480, 1320, 2880, 700}, 9.75, 6},
    {"Command5", "minuendo intero sottraendo decimale", {3480, 2160, 2880, 700}, 9.75, 7},
    {"Command20", "miste", {3480, 3000, 2880, 700}, 9.75, 8},
    {"Command6", "completa l'unità", {3480, 3840, 2880, 700}, 9.75, 9},
    {"Command7", "completa all'unità successiva", {3480, 4680, 2880, 700}, 9.75, 10},
}};

// A single exercise still sits in an array, because MenuArea refers to its buttons through a span.
const std::array<VoceCatalogo, 1> kMoltiplicazioni{{
    {"Command12", "x 10  x100  x1.000", {2520, 1560, 3375, 615}, 12, 1},
}};

const std::array<VoceCatalogo, 1> kDivisioni{{
    {"Command12", ":10  :100   :1.000", {2520, 1560, 3375, 615}, 12, 1},
}};

const std::array<VoceCatalogo, 3> kNumeri{{
    {"Command7", "comporre il numero", {240, 1800, 2895, 495}, 9.75, 1},
    {"Command2", "comporre il numero - 2", {240, 2400, 2895, 495}, 9.75, 2},
    {"Command3", "< > =", {240, 3000, 2895, 495}, 14.25, 3},
}};

// The last field of an entry is a span over one of the arrays above, not a copy, so those arrays
// must come first and live as long as this table; all of them are constants that last for the
// whole run. The second field has to match the button of kVociMenu that leads here: "Command3"
// belongs to "Addizioni" in both tables.
const std::array<MenuArea, 5> kMenuAree{{
    {"FormMenuAddizioni",
     "Command3",
     {0, 255, 0},
     "Menù addizioni",
     {360, 240, 8145, 780},
     27.75,
     "Indietro",
     {3840, 4680, 2895, 700},
     "formStampaAddizioni",
     kAddizioni},
    {"FormMenuSottrazioni",
     "Command4",
     {0, 255, 0},
     "Menù sottrazioni",
     {360, 240, 8145, 780},
     27.75,
     "Indietro",
     {6720, 4560, 2895, 700},
     "formStampaSottrazioni",
     kSottrazioni},
    {"FormMenuMoltiplicazioni",
     "Command5",
     {0, 192, 0},
     "Menù moltiplicazioni",
     {960, 360, 7065, 1020},
     36,
     "indietro",
     {2640, 5880, 3375, 615},
     "formStampaMoltiplicazioni",
     kMoltiplicazioni},
    {"FormMenuDivisioni",
     "Command6",
     {255, 255, 0},
     "Menù divisioni",
     {960, 360, 7065, 1020},
     36,
     "indietro",
     {2640, 5880, 3375, 615},
     "formStampaDivisioni",
     kDivisioni},
    {"FormMenuNumeri",
     "Command8",
     {255, 192, 255},
     "Menù leggere scrivere confrontare - ordinare",
     {360, 240, 8265, 780},
     18,
     "indietro",
     {5640, 5760, 2415, 735},
     "formStampaNumeri",
     kNumeri},
}};

// The last field must be spelled exactly like the first field of an entry in kMenuAree, since it
// is a name to look up and the compiler doesn't check it. "Informazioni" and "Esci" leave it empty
// because they open no area menu.
const std::array<VoceMenu, 7> kVociMenu{{
    {"Command8",
     "leggere - scrivere  confrontare - ordinare ",
     {2520, 1320, 4000, 600},
     9.75,
     false,
     "FormMenuNumeri"},
    {"Command3", "Addizioni", {2520, 2040, 4000, 585}, 12, true, "FormMenuAddizioni"},
    {"Command4", "Sottrazioni", {2520, 2760, 4000, 585}, 12, true, "FormMenuSottrazioni"},
    {"Command5", "Moltiplicazioni", {2520, 3480, 4000, 585}, 12, true, "FormMenuMoltiplicazioni"},
    {"Command6", "Divisioni", {2520, 4200, 4000, 600}, 12, true, "FormMenuDivisioni"},
    {"Command9", "Informazioni", {240, 5640, 3975, 735}, 18, true, ""},
    {"Command1", "Esci", {4680, 5640, 3975, 735}, 18, true, ""},
}};

}  // namespace

std::span<const MenuArea> MenuAree() { return kMenuAree; }

// Compares the full name, case included, so "formMenuNumeri" finds nothing while "FormMenuNumeri"
// matches the fifth entry. The pointer refers to the constant table: it stays valid for the whole
// run and must not be deleted.
const MenuArea* TrovaMenuArea(std::string_view nome) {
    for (const MenuArea& menu : kMenuAree) {
        if (menu.nome == nome) return &menu;
    }
    return nullptr;
}

std::span<const VoceMenu> VociMenu() { return kVociMenu; }

}  // namespace schede
