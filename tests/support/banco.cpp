// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/banco.h"

#include <utility>

namespace schede::test {

Estrazioni Unisci(std::initializer_list<Estrazioni> parti) {
    Estrazioni tutte;
    for (const Estrazioni& parte : parti) tutte.insert(tutte.end(), parte.begin(), parte.end());
    return tutte;
}

std::string Spazi(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string Intestazione(const std::string& messaggio) {
    return "\r\n       " + messaggio + "\r\n\r\n";
}

Banco::Banco(TabellaGeneratori tabella_, int tipo, int righe, int colonne, Estrazioni estrazioni)
    : caso(std::move(estrazioni)), tabella(tabella_) {
    stato.Tipo = static_cast<std::int16_t>(tipo);
    stato.Righe = static_cast<std::int16_t>(righe);
    stato.Colonne = static_cast<std::int16_t>(colonne);
}

void Banco::Genera() { NuovaScheda(contesto, tabella); }

Scheda SchedaDa(TabellaGeneratori tabella, SorgenteCasuale& caso, int tipo, int righe,
                int colonne) {
    StatoCondiviso stato;
    stato.Tipo = static_cast<std::int16_t>(tipo);
    stato.Righe = static_cast<std::int16_t>(righe);
    stato.Colonne = static_cast<std::int16_t>(colonne);
    Scheda testi{"rimasuglio", "rimasuglio"};
    Contesto contesto{caso, stato, testi};
    NuovaScheda(contesto, tabella);
    return testi;
}

Cella UnaCella(TabellaGeneratori tabella, int tipo, Estrazioni estrazioni, Separatori separatori,
               StatoCondiviso* statoFinale) {
    Banco banco(tabella, tipo, 1, 1, std::move(estrazioni));
    banco.Genera();
    EXPECT_EQ(banco.caso.Rimaste(), 0u) << "draws left over";
    if (statoFinale) *statoFinale = banco.stato;
    const TestoScheda scheda = Scomponi(banco.testi.scheda);
    const TestoScheda correzione = Scomponi(banco.testi.correzione);
    if (scheda.righe.size() != 1 || correzione.righe.size() != 1) {
        ADD_FAILURE() << "expected one row, got " << scheda.righe.size() << " and "
                      << correzione.righe.size();
        return {};
    }
    Cella cella{scheda.righe[0], correzione.righe[0]};
    if (!cella.scheda.ends_with(Spazi(separatori.scheda)) ||
        !cella.correzione.ends_with(Spazi(separatori.correzione))) {
        ADD_FAILURE() << "cell without its separator: '" << cella.scheda << "' / '"
                      << cella.correzione << "'";
        return {};
    }
    cella.scheda.resize(cella.scheda.size() - static_cast<std::size_t>(separatori.scheda));
    cella.correzione.resize(cella.correzione.size() -
                            static_cast<std::size_t>(separatori.correzione));
    return cella;
}

void VerificaCella(TabellaGeneratori tabella, const CasoCella& caso) {
    const Cella cella = UnaCella(tabella, caso.tipo, caso.estrazioni);
    EXPECT_EQ(cella.scheda, caso.scheda);
    EXPECT_EQ(cella.correzione, caso.correzione);
}

::testing::AssertionResult AllineatoA4(const std::string& spazi, const std::string& numero) {
    if (spazi.size() + numero.size() < 4 || (!spazi.empty() && spazi.size() + numero.size() != 4)) {
        return ::testing::AssertionFailure() << "'" << spazi << numero << "' not aligned to 4";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace schede::test
