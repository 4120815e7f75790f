// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/scheda.h"

namespace schede {

void FaiIntestazione(Scheda& testi, std::string_view messaggio) {
    for (std::string* testo : {&testi.scheda, &testi.correzione}) {
        testo->append(kAcapo);
        testo->append(7, ' ');
        testo->append(messaggio);
        testo->append(kAcapo);
        testo->append(kAcapo);
    }
}

void Griglia(Contesto& contesto, std::string_view messaggio, const std::function<Cella()>& cella,
             Separatori separatori) {
    contesto.stato.Messaggio = std::string(messaggio);
    FaiIntestazione(contesto.testi, contesto.stato.Messaggio);

    Scheda& testi = contesto.testi;
    testi.messaggio = contesto.stato.Messaggio;
    testi.colonne = contesto.stato.Colonne;
    const int righe = contesto.stato.Righe;
    for (int riga = 0; riga < righe; ++riga) {
        testi.scheda.append(4, ' ');
        testi.correzione.append(4, ' ');
        const int colonne = contesto.stato.Colonne;
        for (int colonna = 0; colonna < colonne; ++colonna) {
            const Cella esercizio = cella();
            testi.scheda.append(esercizio.scheda);
            testi.correzione.append(esercizio.correzione);
            testi.scheda.append(static_cast<std::size_t>(separatori.scheda), ' ');
            testi.correzione.append(static_cast<std::size_t>(separatori.correzione), ' ');
            testi.celle.push_back(esercizio);
        }
        for (std::string* testo : {&testi.scheda, &testi.correzione}) {
            testo->append(kAcapo);
            testo->append(kAcapo);
        }
    }
}

}  // namespace schede
