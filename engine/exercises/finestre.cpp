// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/finestre.h"

#include <algorithm>
#include <string>

#include "engine/exercises/additions/addizioni.h"
#include "engine/exercises/divisions/divisioni.h"
#include "engine/exercises/multiplications/moltiplicazioni.h"
#include "engine/exercises/numbers/arrotondare.h"
#include "engine/exercises/numbers/frazioni_decimali.h"
#include "engine/exercises/numbers/numeri.h"
#include "engine/exercises/numbers/ordinare.h"
#include "engine/exercises/numbers/scomporre.h"
#include "engine/exercises/numbers/valore_cifra.h"
#include "engine/exercises/powers_of_ten/potenze_di_dieci.h"
#include "engine/exercises/subtractions/sottrazioni.h"

namespace schede {

namespace {

// Per area: its exercise buttons, one per kind, in the order of Tipo.

constexpr std::array kVociAddizioni{
    VoceCatalogo{"Command3", "+ 1", {240, 1320, 2895, 700}, 9.75, 1, addizioni::FaiScheda1},
    VoceCatalogo{"Command2", "+ 0,1", {240, 2160, 2895, 700}, 9.75, 2, addizioni::FaiScheda2},
    VoceCatalogo{"Command4", "+ 0,01", {240, 3000, 2895, 700}, 9.75, 3, addizioni::FaiScheda3},
    VoceCatalogo{"Command14",
                 "+1     + 0,1        + 0,01",
                 {240, 3840, 2880, 700},
                 9.75,
                 4,
                 addizioni::FaiScheda4},
    VoceCatalogo{"Command15",
                 "due addendi decimali",
                 {240, 4680, 2880, 700},
                 9.75,
                 5,
                 addizioni::FaiScheda5},
    VoceCatalogo{"Command16",
                 "un addendo decimale e uno intero",
                 {3840, 1320, 2880, 700},
                 9.75,
                 6,
                 addizioni::FaiScheda6},
    VoceCatalogo{
        "Command5", "addizioni miste", {3840, 2160, 2880, 700}, 9.75, 7, addizioni::FaiScheda7},
    VoceCatalogo{
        "Command20", "tre addendi", {3840, 3000, 2880, 700}, 9.75, 8, addizioni::FaiScheda8},
};

// The place in this list, not the button's name, decides the kind. A new button also needs its
// entry in kCambiSottrazioni: that array takes its size from this one, and an entry left out is
// filled with the empty value without a compile error.
constexpr std::array kVociSottrazioni{
    VoceCatalogo{"Command3", "- 1", {240, 1320, 2895, 700}, 9.75, 1, sottrazioni::FaiScheda1},
    VoceCatalogo{"Command2", "- 0,1", {240, 2160, 2895, 700}, 9.75, 2, sottrazioni::FaiScheda2},
    VoceCatalogo{"Command4", "-  0,01", {240, 3000, 2895, 700}, 9.75, 3, sottrazioni::FaiScheda3},
    VoceCatalogo{"Command14",
                 "-1     - 0,1      - 0,01",
                 {240, 3840, 2880, 700},
                 9.75,
                 4,
                 sottrazioni::FaiScheda4},
    VoceCatalogo{"Command15",
                 "due numeri decimali",
                 {240, 4680, 2880, 700},
                 9.75,
                 5,
                 sottrazioni::FaiScheda5},
    VoceCatalogo{"Command16",
                 "minuendo decimale sottraendo intero",
                 {3480, 1320, 2880, 700},
                 9.75,
                 6,
                 sottrazioni::FaiScheda6},
    VoceCatalogo{"Command5",
                 "minuendo intero sottraendo decimale",
                 {3480, 2160, 2880, 700},
                 9.75,
                 7,
                 sottrazioni::FaiScheda7},
    VoceCatalogo{"Command20", "miste", {3480, 3000, 2880, 700}, 9.75, 8, sottrazioni::FaiScheda8},
    VoceCatalogo{
        "Command6", "completa l'unità", {3480, 3840, 2880, 700}, 9.75, 9, sottrazioni::FaiScheda9},
    VoceCatalogo{"Command7",
                 "completa all'unità successiva",
                 {3480, 4680, 2880, 700},
                 9.75,
                 10,
                 sottrazioni::FaiScheda10},
};

// Kinds 2 to 5 must keep these numbers: each generator passes its own to EstraiFattori, which uses
// it less 2 as an index into its table of forms.
constexpr std::array kVociMoltiplicazioni{
    VoceCatalogo{"Command12",
                 "x 10  x100  x1.000",
                 {2520, 1560, 3375, 615},
                 12,
                 1,
                 moltiplicazioni::FaiScheda1},
    VoceCatalogo{"Command13",
                 "decimale x una cifra",
                 {2520, 2400, 3375, 615},
                 12,
                 2,
                 moltiplicazioni::FaiScheda2},
    VoceCatalogo{"Command14",
                 "decimale x due cifre",
                 {2520, 3240, 3375, 615},
                 12,
                 3,
                 moltiplicazioni::FaiScheda3},
    VoceCatalogo{"Command15",
                 "intero x decimale",
                 {2520, 4080, 3375, 615},
                 12,
                 4,
                 moltiplicazioni::FaiScheda4},
    VoceCatalogo{"Command16",
                 "decimale x decimale",
                 {2520, 4920, 3375, 615},
                 12,
                 5,
                 moltiplicazioni::FaiScheda5},
};

// Kind 1 comes from the powers of ten; the others are in divisioni.cpp, where each generator
// passes EstraiDivisione the same number that its button carries here.
constexpr std::array kVociDivisioni{
    VoceCatalogo{
        "Command12", ":10  :100   :1.000", {2520, 1560, 3375, 615}, 12, 1, divisioni::FaiScheda1},
    VoceCatalogo{
        "Command13", "decimale : una cifra", {2520, 2400, 3375, 615}, 12, 2, divisioni::FaiScheda2},
    VoceCatalogo{"Command14",
                 "intero : una cifra, quoziente decimale",
                 {2520, 3240, 3375, 615},
                 12,
                 3,
                 divisioni::FaiScheda3},
    VoceCatalogo{
        "Command15", "decimale : due cifre", {2520, 4080, 3375, 615}, 12, 4, divisioni::FaiScheda4},
    VoceCatalogo{
        "Command16", "divisore decimale", {2520, 4920, 3375, 615}, 12, 5, divisioni::FaiScheda5},
};

// Button names do not follow the kinds in this area: Command7 is kind 1 and Command9 is kind 7.
// Look a kind up by tipo, never by the digits of the name.
constexpr std::array kVociNumeri{
    VoceCatalogo{
        "Command7", "comporre il numero", {240, 1800, 2895, 495}, 9.75, 1, numeri::FaiScheda1},
    VoceCatalogo{
        "Command2", "comporre il numero - 2", {240, 2400, 2895, 495}, 9.75, 2, numeri::FaiScheda2},
    VoceCatalogo{"Command3", "< > =", {240, 3000, 2895, 495}, 14.25, 3, numeri::FaiScheda3},
    // Beside the three above, under them in the same column.
    VoceCatalogo{
        "Command4", "in ordine crescente", {240, 3600, 2895, 495}, 9.75, 4, numeri::FaiScheda4},
    VoceCatalogo{
        "Command5", "in ordine decrescente", {240, 4200, 2895, 495}, 9.75, 5, numeri::FaiScheda5},
    VoceCatalogo{"Command6", "arrotondare", {240, 4800, 2895, 495}, 9.75, 6, numeri::FaiScheda6},
    // A second column beside the first.
    VoceCatalogo{
        "Command9", "scomporre il numero", {3480, 1800, 2895, 495}, 9.75, 7, numeri::FaiScheda7},
    VoceCatalogo{"Command10",
                 "scomporre in una somma",
                 {3480, 2400, 2895, 495},
                 9.75,
                 8,
                 numeri::FaiScheda8},
    VoceCatalogo{
        "Command11", "valore della cifra", {3480, 3000, 2895, 495}, 9.75, 9, numeri::FaiScheda9},
    VoceCatalogo{
        "Command12", "frazioni decimali", {3480, 3600, 2895, 495}, 9.75, 10, numeri::FaiScheda10},
};

// The dispatch table of an area, read off its buttons. It does not compile unless the buttons
// number their kinds 1, 2, 3... in order. A missing generator is caught by the catalogue's test:
// GCC's sanitizers make comparing a function's address with null no constant expression.
template <std::size_t N>
consteval std::array<Generatore, N> Tabella(const std::array<VoceCatalogo, N>& voci) {
    std::array<Generatore, N> tabella{};
    for (std::size_t i = 0; i < N; ++i) {
        // Entry 0 must be kind 1, entry 1 kind 2 and so on. If the second button were numbered 3,
        // the test at i = 1 would compare 3 with 2 and reach the throw; a consteval call cannot
        // throw, so the build stops there.
        if (voci[i].tipo != static_cast<std::int16_t>(i + 1)) {
            throw "a button's kind number is wrong";
        }
        tabella[i] = voci[i].genera;
    }
    return tabella;
}

// Each table has as many entries as its area has buttons, and Tipi() reads the number of kinds
// from that size, so adding a button raises the count with no other edit.
constexpr auto kTabellaAddizioni = Tabella(kVociAddizioni);
constexpr auto kTabellaSottrazioni = Tabella(kVociSottrazioni);
constexpr auto kTabellaMoltiplicazioni = Tabella(kVociMoltiplicazioni);
constexpr auto kTabellaDivisioni = Tabella(kVociDivisioni);
constexpr auto kTabellaNumeri = Tabella(kVociNumeri);

// Shared by two menus each: kTitoloLargo by additions and subtractions, kTitoloAlto by
// multiplications and divisions. A change moves the title in both; the numbers menu has a position
// of its own.
constexpr Twips kTitoloLargo{360, 240, 8145, 780};
constexpr Twips kTitoloAlto{960, 360, 7065, 1020};
// Used by the multiplications and divisions menus; the other three give their own position for the
// back button.
constexpr Twips kIndietroPiccolo{2640, 5880, 3375, 615};

// The rows must follow the order of the enum Area, because Finestra() uses the enumerator as an
// index: kSottrazioni is 1, so subtractions must be the second row. The compile-time check below
// compares addresses, not names, so it does not notice two swapped rows. The address of a row is
// also its identity: the main menu, VoceDi and CambiDellArea all recognise an area by pointer.
constexpr std::array<FinestraStampa, kAree> kFinestre{{
    {"formStampaAddizioni",
     "addizioni",
     {255, 192, 255},
     kTabellaAddizioni,
     {"FormMenuAddizioni",
      {0, 255, 0},
      "Menù addizioni",
      kTitoloLargo,
      27.75,
      "Indietro",
      {3840, 4680, 2895, 700}},
     kVociAddizioni},
    {"formStampaSottrazioni",
     "sottrazioni",
     {255, 192, 128},
     kTabellaSottrazioni,
     {"FormMenuSottrazioni",
      {0, 255, 0},
      "Menù sottrazioni",
      kTitoloLargo,
      27.75,
      "Indietro",
      {6720, 4560, 2895, 700}},
     kVociSottrazioni},
    {"formStampaMoltiplicazioni",
     "moltiplicazioni",
     {128, 255, 128},
     kTabellaMoltiplicazioni,
     {"FormMenuMoltiplicazioni",
      {0, 192, 0},
      "Menù moltiplicazioni",
      kTitoloAlto,
      36,
      "indietro",
      kIndietroPiccolo},
     kVociMoltiplicazioni},
    {"formStampaDivisioni",
     "divisioni",
     {128, 255, 128},
     kTabellaDivisioni,
     {"FormMenuDivisioni",
      {255, 255, 0},
      "Menù divisioni",
      kTitoloAlto,
      36,
      "indietro",
      kIndietroPiccolo},
     kVociDivisioni},
    {"formStampaNumeri",
     "numeri",
     {128, 255, 128},
     kTabellaNumeri,
     {"FormMenuNumeri",
      {255, 192, 255},
      "Menù leggere scrivere confrontare - ordinare",
      {360, 240, 8265, 780},
      18,
      "indietro",
      {5640, 5760, 2415, 735}},
     kVociNumeri},
}};

// This order is the menu's own and differs from that of Area: the numbers come first here and last
// there. Rows are therefore tied to areas by enumerator, not by position. The last two buttons
// open no area and keep the null default of `area`, so code that follows the pointer must look at
// `azione` first.
constexpr std::array<VoceMenu, 7> kVociMenu{{
    {"Command8",
     "leggere - scrivere  confrontare - ordinare ",
     {2520, 1320, 4000, 600},
     9.75,
     false,
     AzioneMenu::ApreArea,
     &kFinestre[kNumeri]},
    {"Command3",
     "Addizioni",
     {2520, 2040, 4000, 585},
     12,
     true,
     AzioneMenu::ApreArea,
     &kFinestre[kAddizioni]},
    {"Command4",
     "Sottrazioni",
     {2520, 2760, 4000, 585},
     12,
     true,
     AzioneMenu::ApreArea,
     &kFinestre[kSottrazioni]},
    {"Command5",
     "Moltiplicazioni",
     {2520, 3480, 4000, 585},
     12,
     true,
     AzioneMenu::ApreArea,
     &kFinestre[kMoltiplicazioni]},
    {"Command6",
     "Divisioni",
     {2520, 4200, 4000, 600},
     12,
     true,
     AzioneMenu::ApreArea,
     &kFinestre[kDivisioni]},
    {"Command9", "Informazioni", {240, 5640, 3975, 735}, 18, true, AzioneMenu::Informazioni},
    {"Command1", "Esci", {4680, 5640, 3975, 735}, 18, true, AzioneMenu::Esci},
}};

// Every area is opened by exactly one button of the main menu.
consteval bool OgniAreaHaIlSuoBottone() {
    for (const FinestraStampa& finestra : kFinestre) {
        int bottoni = 0;
        // Counting, rather than stopping at the first match, also rejects an area with two
        // buttons, of which VoceDi would only ever find the first.
        for (const VoceMenu& voce : kVociMenu) bottoni += voce.area == &finestra ? 1 : 0;
        if (bottoni != 1) return false;
    }
    return true;
}
// VoceDi relies on this: it has no way to report that an area has no button.
static_assert(OgniAreaHaIlSuoBottone());

}  // namespace

// The span looks at constants that live as long as the program, so callers may keep pointers to
// its elements and compare them.
std::span<const FinestraStampa> FinestreStampa() { return kFinestre; }

// Kind 5 of the additions gives "addizioni, tipo 5: due addendi decimali". A number that no button
// carries gives only the first part, such as "addizioni, tipo 12", with no error.
std::string FinestraStampa::Descrizione(int tipo) const {
    std::string testo = std::string(area) + ", tipo " + std::to_string(tipo);
    for (const VoceCatalogo& voce : voci) {
        if (voce.tipo != tipo) continue;
        std::string didascalia(voce.didascalia);
        // Works on a copy, as the caption itself is a view of constant text. Each line-break
        // character becomes one space, so a CR and LF pair would leave two.
        std::replace_if(
            didascalia.begin(), didascalia.end(), [](char c) { return c == '\r' || c == '\n'; },
            ' ');
        // Appended at most once although the loop goes on, because Tabella has checked that no two
        // buttons of an area share a kind.
        testo += ": " + didascalia;
    }
    return testo;
}

// The match is exact, case included: "divisioni" is found, "Divisioni" gives nullptr. Callers must
// test the result before using it.
const FinestraStampa* TrovaFinestra(std::string_view area) {
    for (const FinestraStampa& finestra : kFinestre) {
        if (finestra.area == area) return &finestra;
    }
    return nullptr;
}

std::span<const VoceMenu> VociMenu() { return kVociMenu; }

// Compares addresses, so `area` must be an element of FinestreStampa() itself; a copy with equal
// contents matches no button.
const VoceMenu& VoceDi(const FinestraStampa& area) {
    for (const VoceMenu& voce : kVociMenu) {
        if (voce.area == &area) return voce;
    }
    return kVociMenu.front();  // not reached: every area has its button
}

namespace {

// The second flag is the choice "con", with carrying; kSempre offers that one alone.
constexpr CambiPossibili kEntrambi{true, true};
constexpr CambiPossibili kSempre{false, true};

// Per kind, in the order of Tipo. Taking a decimal from a whole number (subtractions 7)
// borrows unless the decimal is whole, which hardly ever happens; completing the unit
// (subtractions 9 and 10) always carries.
constexpr std::array<CambiPossibili, kVociAddizioni.size()> kCambiAddizioni{
    kEntrambi, kEntrambi, kEntrambi, kEntrambi, kEntrambi, kEntrambi, kEntrambi, kEntrambi};
// Read by position: the seventh, ninth and tenth entries are kSempre. Inserting a kind in the
// middle of the subtractions shifts the later ones, so this list must be changed together with the
// buttons.
constexpr std::array<CambiPossibili, kVociSottrazioni.size()> kCambiSottrazioni{
    kEntrambi, kEntrambi, kEntrambi, kEntrambi, kEntrambi,
    kEntrambi, kSempre,   kEntrambi, kSempre,   kSempre};

}  // namespace

// Recognises the area by address, like VoceDi, so it needs the catalogue's own element. Areas
// other than additions and subtractions get an empty span, which CambiDi turns into no choice.
std::span<const CambiPossibili> CambiDellArea(const FinestraStampa& finestra) {
    if (&finestra == &Finestra(kAddizioni)) return kCambiAddizioni;
    if (&finestra == &Finestra(kSottrazioni)) return kCambiSottrazioni;
    return {};
}

CambiPossibili CambiDi(const FinestraStampa& finestra, int tipo) {
    const std::span<const CambiPossibili> tabella = CambiDellArea(finestra);
    // The test below 1 comes first so that a negative kind is never cast to a huge unsigned index.
    // With an empty table every kind from 1 up exceeds the size 0, so division 3 returns the empty
    // value here.
    if (tipo < 1 || static_cast<std::size_t>(tipo) > tabella.size()) return {};
    // Kinds count from 1 and entries from 0: subtraction 7 reads entry 6, which is kSempre.
    return tabella[static_cast<std::size_t>(tipo) - 1];
}

bool AmmetteCambi(const FinestraStampa& finestra, int tipo, Cambi cambi) {
    // A kind outside the table is not an error: it arrives as the empty value, and Ammette decides
    // from that.
    return CambiDi(finestra, tipo).Ammette(cambi);
}

}  // namespace schede
