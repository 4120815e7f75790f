// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The kept sheet: a `.scheda` file, a short UTF-8 text that says how to make a set of sheets
// again on any machine, one "key = value" per line:
//
//     # Scheda di esercizi sui numeri decimali
//     versione = 1
//     area = addizioni
//     tipo = 5
//     righe = 5
//     colonne = 2
//     carattere = medio
//     impaginazione = stampa
//     cambi = con
//     segni = sinistra
//     quadretti = 10
//     semi = 48213 48214
//     testo = ESEGUI LE ADDIZIONI\r\n...
//     fine
//
// Lines starting with "#" and blank lines are comments. `semi` holds one seed per sheet of
// the set, in order: the sheet of seed S is the one `schede-cli --seme S` makes. `testo`, when
// present, is the first sheet's worksheet as the teacher edited it, with "\\", "\r", "\n" and
// "\t" written as escapes. `cambi` (senza or con), when present, is the carrying the sheets were
// drawn with (`schede-cli --cambi`); without it, the kind's own draw. The page choices the set
// is printed with follow, each only when it is not its default (a file without them prints
// as every file did before them):
//
//     segni = destra | sinistra              where a column operation writes its signs
//     quadretti = 5 | 4 | 10                 the squares' side in mm
//     nomi-colonne = no | sì                 "h da u , d c" over each exercise
//     riga-riporti = sì | no                 the carries' row above the first operand
//     pareggia = no | sì                     the correction's zeros that even the decimals
//     divisione = estesa | breve             a division's working
//     correzioni = intere | compatte         the corrections, or one key of the whole set
//     leggibilita = normale | alta           high legibility (in tabella)
//
// (the default first; the same words as schede-cli's options, engine/core/scelte_pagina.h).
// "fine" closes the file, so
// that a cut file is told from a whole one. The window and the command-line tool read and write it
// here; neither knows the syntax.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/cambi.h"
#include "engine/core/scelte_pagina.h"

namespace schede {

/// The format this program writes, and the newest it reads.
inline constexpr int kVersioneFileScheda = 1;
/// The extension of a kept sheet.
inline constexpr std::string_view kEstensioneScheda = ".scheda";
/// The largest file taken as a kept sheet: a sheet's text is at most a few tens of kilobytes.
inline constexpr std::size_t kDimensioneMassimaScheda = 1 << 20;
/// The most sheets a kept set holds: a class.
inline constexpr std::size_t kSchedeMassimeDelFile = 40;

/// A set of sheets as kept in a file.
struct SchedaSalvata {
    std::string area;  ///< the command line's word, e.g. "addizioni"
    int tipo = 0;
    int righe = 0;
    int colonne = 0;
    int punti = 0;                               ///< font size, written by its name
    std::string impaginazione = "stampa";        ///< stampa, tabella or colonna
    Cambi cambi = Cambi::Qualsiasi;              ///< the carrying the sheets were drawn with
    std::vector<std::uint64_t> semi;             ///< one per sheet, at least one
    std::optional<std::string> testoModificato;  ///< the first worksheet as edited
    /// The page choices the set is printed with. Their `punti` is not kept: the size is `punti`.
    pagine::SceltePagina scelte{};

    bool operator==(const SchedaSalvata&) const = default;
};

/// The text of the file; `descrizione` (the kind in words, e.g. the menu's caption) goes into a
/// comment for the reader of the file and is not read back.
std::string ScriviFileScheda(const SchedaSalvata& scheda, std::string_view descrizione = {});

/// How many kinds an area has; 0 for an area that does not exist.
using TipiDellArea = std::function<int(std::string_view area)>;

/// A file read: the sheet, or why it cannot be (an Italian message, lower case, no final stop).
struct LetturaScheda {
    std::optional<SchedaSalvata> scheda;
    std::string errore;
};

/// Reads the text of a file. Every value is checked, the area and kind against `tipi`.
///
/// **Example**: `LeggiFileScheda(testo, [](std::string_view a) { return a == "addizioni" ? 8 :
/// 0; })`.
LetturaScheda LeggiFileScheda(std::string_view testo, const TipiDellArea& tipi);

/// Reads the file at `percorso` (the bytes of its name), as above; a file that cannot be read
/// or is too large gives its message.
LetturaScheda ApriFileScheda(const std::string& percorso, const TipiDellArea& tipi);

/// Whether `nome` ends with ".scheda".
bool FinisceConScheda(std::string_view nome);

}  // namespace schede
