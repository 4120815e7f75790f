// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/scheda.h"

#include <utility>

#include "engine/core/scrivi_esercizio.h"

namespace schede {

// Writes the worksheet and its correction side by side, so that both have the same header, rows
// and cells. Griglia asks the callable for one exercise per cell, writes it into both texts and
// then stores it in the sheet's list. It appends and never clears, so the texts must be empty
// beforehand.
void FaiIntestazione(Scheda& testi, std::string_view messaggio) {
    for (std::string* testo : {&testi.scheda, &testi.correzione}) {
        testo->append(kAcapo);
        testo->append(7, ' ');
        testo->append(messaggio);
        testo->append(kAcapo);
        testo->append(kAcapo);
    }
}

void Griglia(Contesto& contesto, std::string_view messaggio,
             const std::function<Esercizio()>& esercizio, Separatori separatori) {
    contesto.stato.Messaggio = std::string(messaggio);
    FaiIntestazione(contesto.testi, contesto.stato.Messaggio);

    Scheda& testi = contesto.testi;
    testi.messaggio = contesto.stato.Messaggio;
    testi.colonne = contesto.stato.Colonne;
    const int righe = contesto.stato.Righe;
    for (int riga = 0; riga < righe; ++riga) {
        testi.scheda.append(4, ' ');
        testi.correzione.append(4, ' ');
        // Read again for each row, while Righe is read once before the loop.
        const int colonne = contesto.stato.Colonne;
        for (int colonna = 0; colonna < colonne; ++colonna) {
            Esercizio e = esercizio();
            // The draw above counts as the first, so the total is at most kProveCambi; if none
            // meets the choice, the last one is kept.
            for (int prova = 1; prova < kProveCambi && !Rispetta(e, contesto.cambi); ++prova)
                e = esercizio();
            testi.scheda.append(TestoScheda(e));
            testi.correzione.append(TestoCorrezione(e));
            testi.scheda.append(static_cast<std::size_t>(separatori.scheda), ' ');
            testi.correzione.append(static_cast<std::size_t>(separatori.correzione), ' ');
            // The move comes last because both texts are written from `e`.
            testi.esercizi.push_back(std::move(e));
        }
        for (std::string* testo : {&testi.scheda, &testi.correzione}) {
            testo->append(kAcapo);
            testo->append(kAcapo);
        }
    }
}

}  // namespace schede
