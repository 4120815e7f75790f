// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/nuova_scheda.h"

namespace schede {

// Starts every sheet from empty texts and hands it to the generator picked by number from a table.
// GeneraScheda takes the same path with state built from a request.
void NuovaScheda(Contesto& contesto, TabellaGeneratori tabella) {
    contesto.testi.scheda.clear();
    contesto.testi.correzione.clear();
    contesto.testi.messaggio.clear();
    contesto.testi.esercizi.clear();
    contesto.testi.colonne = 0;
    const int tipo = contesto.stato.Tipo;
    // Checked before the subtraction, which for a Tipo of 0 would give a huge index; a table of 3
    // takes 1 to 3.
    if (tipo < 1 || static_cast<std::size_t>(tipo) > tabella.size()) return;
    tabella[static_cast<std::size_t>(tipo) - 1](contesto);
}

StatoCondiviso StatoDellaRichiesta(const Richiesta& richiesta) {
    StatoCondiviso stato;
    stato.Tipo = static_cast<std::int16_t>(richiesta.tipo);
    stato.Righe = static_cast<std::int16_t>(richiesta.righe);
    stato.Colonne = static_cast<std::int16_t>(richiesta.colonne);
    return stato;
}

void GeneraScheda(Scheda& testi, TabellaGeneratori tabella, SorgenteCasuale& caso,
                  Richiesta richiesta) {
    // Lives only for this call, and the context refers to it, so nothing may keep the context
    // afterwards.
    StatoCondiviso stato = StatoDellaRichiesta(richiesta);
    Contesto contesto{caso, stato, testi, richiesta.cambi};
    NuovaScheda(contesto, tabella);
}

}  // namespace schede
