// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one list of the page layouts. The preview's choices, the command line's --impaginazione
// values, its help and its checks are all read from it.
//
// Use:
//     const VoceImpaginazione* voce = ImpaginazioneDi("colonna");   // nullptr: no such value
//     if (voce && voce->Adatta(schede)) pagine = voce->impagina(schede, Lato::Scheda, 12, misura);

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/scheda.h"
#include "engine/layout/impaginazioni.h"

namespace schede::pagine {

enum class Impaginazione { Tabella, Colonna, Stampa, Cifre };

/// One layout.
struct VoceImpaginazione {
    Impaginazione quale;
    std::string_view valore;      ///< --impaginazione's value
    std::string_view didascalia;  ///< the preview's choice, exact
    std::string_view oggetto;     ///< the preview's choice's objectName
    std::string_view aiuto;       ///< the help's words after the value
    bool predefinita;             ///< the command line's when none is asked for
    /// Lays out the worksheets or the corrections of `schede`.
    Pagine (*impagina)(std::span<const Scheda> schede, Lato lato, const SceltePagina& scelte,
                       const MisuraTesto& misura);
    /// Whether a sheet can be laid out so; nullptr: every sheet.
    bool (*adatta)(const Scheda& scheda);
    std::string_view nonAdatta;  ///< why not, when a sheet cannot

    /// Whether every sheet of `schede` can be laid out so.
    bool Adatta(std::span<const Scheda> schede) const {
        if (adatta == nullptr) return true;
        for (const Scheda& s : schede)
            if (!adatta(s)) return false;
        return true;
    }
};

/// "come la stampa" of sheets as they are: each worksheet (or correction) wrapped as the
/// direct print wraps it, headed "Scheda k di N" in a set.
Pagine ImpaginaStampaDelleSchede(std::span<const Scheda> schede, Lato lato,
                                 const SceltePagina& scelte, const MisuraTesto& misura);

/// What the preview and the command line say when the rows hold fewer exercises than chosen:
/// "In colonna, a questa grandezza, entrano 4 esercizi per riga".
std::string AvvisoPerRiga(const VoceImpaginazione& voce, int entrano);

/// Lays out one side of `schede` as `voce` does; the corrections as the compact key when
/// `scelte` asks for it.
Pagine Impagina(const VoceImpaginazione& voce, std::span<const Scheda> schede, Lato lato,
                const SceltePagina& scelte, const MisuraTesto& misura);

/// The layouts in the order the preview offers them.
std::span<const VoceImpaginazione> Impaginazioni();

/// The layout of `quale`.
const VoceImpaginazione& VoceDi(Impaginazione quale);

/// The layout whose --impaginazione value is `valore`; nullptr when there is none.
const VoceImpaginazione* ImpaginazioneDi(std::string_view valore);

/// The command line's layout when none is asked for.
const VoceImpaginazione& ImpaginazionePredefinita();

}  // namespace schede::pagine
