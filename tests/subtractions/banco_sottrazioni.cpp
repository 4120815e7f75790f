// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/subtractions/banco_sottrazioni.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/sorgente_scriptata.h"

namespace schede::test {

std::string Riga(const std::string& cella, int separatore) {
    return "    " + cella + Spazi(separatore) + "\r\n\r\n";
}

namespace {

// Cuts everything up to and including the first blank line, so the comparison covers the rows
// alone. The heading must therefore end with that blank line.
std::string Righe(const std::string& testo) { return testo.substr(testo.find("\r\n\r\n") + 4); }

}  // namespace

void VerificaSequenza(std::span<const CasoCella> casi) {
    ASSERT_FALSE(casi.empty());
    SorgenteScriptata sorgente;
    std::string scheda, correzione;
    for (const CasoCella& caso : casi) {
        // The whole sheet is built with the first case's kind, so a case of another kind stops the
        // check before anything is drawn.
        ASSERT_EQ(caso.tipo, casi.front().tipo) << caso.nome;
        sorgente.Aggiungi(caso.estrazioni);
        scheda += Riga(caso.scheda, 13);
        correzione += Riga(caso.correzione, 12);
    }
    const Scheda testi =
        SchedaSottrazioni(sorgente, casi.front().tipo, static_cast<int>(casi.size()), 1);
    // A cell that draws too much takes values meant for the next one and changes its numbers;
    // draws left unused are caught here.
    EXPECT_EQ(sorgente.Rimaste(), 0u);
    EXPECT_EQ(Righe(testi.scheda), scheda);
    EXPECT_EQ(Righe(testi.correzione), correzione);
}

void VerificaSequenzePerTipo(std::span<const CasoCella> casi, int primo, int ultimo) {
    for (int tipo = primo; tipo <= ultimo; ++tipo) {
        SCOPED_TRACE("kind " + std::to_string(tipo));
        std::vector<CasoCella> delTipo;
        for (const CasoCella& caso : casi) {
            if (caso.tipo == tipo) delTipo.push_back(caso);
        }
        // A fatal assertion returns from VerificaSequenza alone, so a kind with no cases fails and
        // the loop still goes on to the next kind.
        VerificaSequenza(delTipo);
    }
}

}  // namespace schede::test
