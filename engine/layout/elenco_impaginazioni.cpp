// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/layout/elenco_impaginazioni.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/grandezze_scheda.h"
#include "engine/core/spezza_righe.h"
#include "engine/layout/colonna.h"
#include "engine/layout/tabella_cifre.h"

namespace schede::pagine {

namespace {

// Holds the table that ties each layout's name, caption and help to the functions that lay it out
// and check a sheet for it. The lookups return references or pointers into this table, and
// Impagina calls through the chosen entry, except when the compact corrections take its place. The
// table is constant and static, so what the lookups return stays valid for the whole run.
constexpr std::array<VoceImpaginazione, 4> kImpaginazioni{{
    {Impaginazione::Tabella,
     kImpaginazioneTabella,
     "in tabella",
     "OpzioneTabella",
     "in colonne allineate con una riga per nome, classe e data",
     true,
     ImpaginaTabella,
     nullptr,
     {}},
    {Impaginazione::Colonna, kImpaginazioneColonna, "in colonna", "OpzioneColonna",
     "con le addizioni, le sottrazioni, le moltiplicazioni e le divisioni in colonna su quadretti",
     false, ImpaginaColonna, AdattaAllaColonna, kColonnaNonAdatta},
    {Impaginazione::Stampa,
     kImpaginazioneStampa,
     "come la stampa",
     "OpzioneStampa",
     "come la stampa diretta",
     false,
     ImpaginaStampaDelleSchede,
     nullptr,
     {}},
    {Impaginazione::Cifre, kImpaginazioneCifre, "in tabella delle cifre", "OpzioneCifre",
     "ogni cifra nella sua casella sotto il nome del suo ordine, per comporre e scomporre i "
     "numeri e per il valore della cifra",
     false, ImpaginaTabellaDelleCifre, AdattaAllaTabellaDelleCifre, kCifreNonAdatta},
}};

// Every layout has one of the names a kept sheet may give, and every name a layout.
constexpr bool NomiDelleImpaginazioni() {
    // Different sizes mean that a name or a layout was added on one side only; the loop below then
    // catches a value spelled differently from the names a kept sheet may give. Both failures stop
    // the build at the static_assert.
    if (kImpaginazioni.size() != schede::kImpaginazioni.size()) return false;
    for (const VoceImpaginazione& voce : kImpaginazioni) {
        if (std::find(schede::kImpaginazioni.begin(), schede::kImpaginazioni.end(), voce.valore) ==
            schede::kImpaginazioni.end()) {
            return false;
        }
    }
    return true;
}
static_assert(NomiDelleImpaginazioni(), "a layout without its name in grandezze_scheda.h");

}  // namespace

Pagine ImpaginaStampaDelleSchede(std::span<const Scheda> schede, Lato lato,
                                 const SceltePagina& scelte, const MisuraTesto& misura) {
    const int punti = scelte.punti;
    std::vector<std::string> testi;
    const int n = static_cast<int>(schede.size());
    // k counts from 1 because it is the number handed to InSerie with the total n; the index into
    // the span is therefore k - 1.
    for (int k = 1; k <= n; ++k) {
        const Scheda& scheda = schede[static_cast<std::size_t>(k - 1)];
        testi.push_back(lato == Lato::Scheda
                            ? InSerie(scheda.scheda, kLarghezzaScheda, k, n)
                            : InSerie(scheda.correzione, kLarghezzaCorrezione, k, n));
    }
    return ImpaginaStampa(testi, punti, misura);
}

std::span<const VoceImpaginazione> Impaginazioni() { return kImpaginazioni; }

Pagine Impagina(const VoceImpaginazione& voce, std::span<const Scheda> schede, Lato lato,
                const SceltePagina& scelte, const MisuraTesto& misura) {
    // Tested before the entry's own function, so the compact key replaces the corrections of
    // whichever layout was chosen; the worksheets are never affected.
    if (lato == Lato::Correzione && scelte.correzioniCompatte)
        return ImpaginaCorrezioniCompatte(schede, scelte, misura);
    return voce.impagina(schede, lato, scelte, misura);
}

std::string AvvisoPerRiga(const VoceImpaginazione& voce, int entrano) {
    std::string avviso(voce.didascalia);
    // Plain ASCII arithmetic, "in colonna" to "In colonna": a caption in the table has to begin
    // with an unaccented lower-case letter.
    if (!avviso.empty()) avviso[0] = static_cast<char>(avviso[0] - 'a' + 'A');
    return avviso + ", a questa grandezza, " +
           (entrano == 1 ? "entra 1 esercizio"
                         : "entrano " + std::to_string(entrano) + " esercizi") +
           " per riga";
}

const VoceImpaginazione& VoceDi(Impaginazione quale) {
    // The result is dereferenced without a test for the end, so each value of the enum needs its
    // entry in the table: add the two together.
    return *std::find_if(kImpaginazioni.begin(), kImpaginazioni.end(),
                         [quale](const VoceImpaginazione& v) { return v.quale == quale; });
}

const VoceImpaginazione* ImpaginazioneDi(std::string_view valore) {
    const auto trovata =
        std::find_if(kImpaginazioni.begin(), kImpaginazioni.end(),
                     [valore](const VoceImpaginazione& v) { return v.valore == valore; });
    return trovata == kImpaginazioni.end() ? nullptr : &*trovata;
}

const VoceImpaginazione& ImpaginazionePredefinita() {
    // Relies on an entry with predefinita set, which is the table's "in tabella"; if several had
    // it, the first would win.
    return *std::find_if(kImpaginazioni.begin(), kImpaginazioni.end(),
                         [](const VoceImpaginazione& v) { return v.predefinita; });
}

}  // namespace schede::pagine
