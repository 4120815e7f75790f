#include "tests/subtractions/banco_sottrazioni.h"

#include <gtest/gtest.h>

#include "engine/core/nuova_scheda.h"
#include "exercises/subtractions/sottrazioni.h"
#include "tests/support/sorgente_scriptata.h"

namespace schede::test {

Scheda SchedaSottrazioni(SorgenteCasuale& caso, int tipo, int righe, int colonne) {
    StatoCondiviso stato;
    stato.Tipo = static_cast<std::int16_t>(tipo);
    stato.Righe = static_cast<std::int16_t>(righe);
    stato.Colonne = static_cast<std::int16_t>(colonne);
    Scheda testi{"rimasuglio", "rimasuglio"};
    Contesto contesto{caso, stato, testi};
    NuovaScheda(contesto, GeneratoriSottrazioni());
    return testi;
}

std::vector<double> Unisci(std::initializer_list<std::vector<double>> parti) {
    std::vector<double> tutte;
    for (const std::vector<double>& parte : parti)
        tutte.insert(tutte.end(), parte.begin(), parte.end());
    return tutte;
}

std::string Intestazione(const std::string& messaggio) {
    return "\r\n       " + messaggio + "\r\n\r\n";
}

std::string Riga(const std::string& cella, int separatore) {
    return "    " + cella + std::string(static_cast<std::size_t>(separatore), ' ') + "\r\n\r\n";
}

namespace {

std::string Righe(const std::string& testo) { return testo.substr(testo.find("\r\n\r\n") + 4); }

}  // namespace

std::string NomeCaso(const CasoCella& caso) { return caso.nome; }

void VerificaCella(const CasoCella& caso) {
    SorgenteScriptata sorgente(caso.estrazioni);
    const Scheda testi = SchedaSottrazioni(sorgente, caso.tipo, 1, 1);
    EXPECT_EQ(sorgente.Rimaste(), 0u) << "draws left over";
    EXPECT_EQ(Righe(testi.scheda), Riga(caso.scheda, 13));
    EXPECT_EQ(Righe(testi.correzione), Riga(caso.correzione, 12));
}

void VerificaSequenza(std::span<const CasoCella> casi) {
    ASSERT_FALSE(casi.empty());
    SorgenteScriptata sorgente;
    std::string scheda, correzione;
    for (const CasoCella& caso : casi) {
        ASSERT_EQ(caso.tipo, casi.front().tipo) << caso.nome;
        sorgente.Aggiungi(caso.estrazioni);
        scheda += Riga(caso.scheda, 13);
        correzione += Riga(caso.correzione, 12);
    }
    const Scheda testi =
        SchedaSottrazioni(sorgente, casi.front().tipo, static_cast<int>(casi.size()), 1);
    EXPECT_EQ(sorgente.Rimaste(), 0u);
    EXPECT_EQ(Righe(testi.scheda), scheda);
    EXPECT_EQ(Righe(testi.correzione), correzione);
}

}  // namespace schede::test
