// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sheet is two texts with CR LF line breaks: the worksheet (with blanks) and its correction
// (with the answers), and its exercises as data. Every generator writes the same header and
// lays its exercises out on the same grid; it only draws one exercise at a time and returns
// it as values, which the grid writes into both texts (scrivi_esercizio.h).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/cambi.h"
#include "engine/core/dadi.h"
#include "engine/core/decimale.h"
#include "engine/core/esercizio.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/stato_condiviso.h"

namespace schede {

inline constexpr std::string_view kAcapo = "\r\n";

/// The two texts of one sheet: the worksheet (txtCD) and the correction (TextCor), and the
/// exercises they were written from, which the page layouts read.
struct Scheda {
    std::string scheda;
    std::string correzione;
    std::string messaggio{};            ///< the instruction line
    std::vector<Esercizio> esercizi{};  ///< every exercise, row by row
    int colonne = 0;                    ///< exercises per row
};

/// The most draws of one exercise that Griglia makes to meet a carrying choice.
inline constexpr int kProveCambi = 10000;

/// Spaces after every cell. One kind widens them to 15 and 14.
struct Separatori {
    int scheda = 13;
    int correzione = 12;
};

/// What a generator works with: the random source, the shared variables and the sheet.
struct Contesto {
    SorgenteCasuale& caso;
    StatoCondiviso& stato;
    Scheda& testi;
    /// Carrying: Griglia draws each exercise again until it meets the choice.
    Cambi cambi = Cambi::Qualsiasi;

    double Estrai() { return caso.Estrai(); }
    std::int64_t Dado(std::int64_t facce) { return schede::Dado(caso, facce); }
    /// Sets Massimo, then draws NumeroCasuale.
    Decimale NumeroCasuale(std::int64_t massimo) {
        stato.Massimo = massimo;
        return schede::NumeroCasuale(caso, stato);
    }
};

/// Appends the header to both texts: CR LF, 7 spaces and the instruction line, CR LF, CR LF.
void FaiIntestazione(Scheda& testi, std::string_view messaggio);

/// The skeleton of every sheet: sets Messaggio, writes the header, then Righe rows of Colonne
/// cells, each row indented by 4 spaces, each cell followed by its separator and each row by
/// two line breaks. `esercizio` draws one exercise; the grid writes it and keeps it. With a
/// carrying choice, an exercise that does not meet it is drawn again (at most kProveCambi
/// draws; the kinds that can meet a choice meet it within a few dozen).
///
/// **Example**: `Griglia(c, "ESEGUI LE ADDIZIONI", [&] { return Esercizio{Operazione::Somma,
/// {{uno}, {uno}}, {due, {}, true}}; });` writes "1 + 1 = ___ " and "1 + 1 = 2".
void Griglia(Contesto& contesto, std::string_view messaggio,
             const std::function<Esercizio()>& esercizio, Separatori separatori = {});

}  // namespace schede
