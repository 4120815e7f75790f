// SPDX-License-Identifier: GPL-3.0-or-later

// The parts of every exercise of every kind, as the page layouts read them.

#include "engine/layout/esercizio.h"

#include <gtest/gtest.h>

#include "engine/core/sorgente_casuale.h"
#include "exercises/finestre.h"
#include "tests/support/banco.h"

namespace schede::pagine {
namespace {

// Pins down how a cell, that is a worksheet text and its correction, splits into fixed text and
// answered blanks. Hand-written cells give the exact parts expected, a second test covers the
// comma at the end of an answer, and the last one draws cells from the generators of each print
// window and asks for at least one blank in each cell. The flag daRiempire is what tells a blank
// from fixed text.
TEST(Scomponi, ParteFissaESpaziConLeRisposte) {
    struct Caso {
        const char* nome;
        Cella cella;
        std::vector<Parte> attese;
    };
    // Runs of spaces shrink to one, and an answer loses a bare final comma, so "12," is expected
    // as "12". The last two cells expect no parts at all: in one a fixed word differs, in the
    // other the correction is a word short.
    const Caso casi[] = {
        {"una costante",
         {"86,17 + 0,1 = ___ ", "86,17 + 0,1 = 86,27  "},
         {{"86,17 + 0,1 ="}, {"86,27", true}}},
        {"spazi in colonna diventano uno",
         {"   5,2 -  12, = ___ ", "   5,2 -  12, = -6,8"},
         {{"5,2 - 12 ="}, {"-6,8", true}}},
        {"risposta intera senza virgola",
         {"1,2 x 10 = ________", "1,2 x 10 = 12,"},
         {{"1,2 x 10 ="}, {"12", true}}},
        {"spazio nel mezzo",
         {"0,5 ____ 0,45", "0,5 > 0,45     "},
         {{"0,5"}, {">", true}, {"0,45"}}},
        {"due spazi",
         {"0,25 + ________ = ________", "0,25 + 0,75 = 1"},
         {{"0,25 +"}, {"0,75", true}, {"="}, {"1", true}}},
        {"parole diverse", {"1 + 1 = ___", "1 + 2 = 3"}, {}},
        {"una parola in meno", {"1 + 1 = ___", "1 + 1 ="}, {}},
    };
    for (const Caso& caso : casi) EXPECT_EQ(Scomponi(caso.cella), caso.attese) << caso.nome;
}

// The comma goes only when a digit stands before it, so a lone comma and an empty text come back
// unchanged.
TEST(Scomponi, SenzaVirgolaFinaleSoloDopoUnaCifra) {
    EXPECT_EQ(SenzaVirgolaFinale("1.000,"), "1.000");
    EXPECT_EQ(SenzaVirgolaFinale("0,07"), "0,07");
    EXPECT_EQ(SenzaVirgolaFinale(","), ",");
    EXPECT_EQ(SenzaVirgolaFinale(""), "");
}

// Every kind's grid keeps its cells, in order, and each splits into text and answered blanks
// that give back the correction's words.
TEST(Scomponi, OgniTipoDiOgniFinestra) {
    SorgentePseudoCasuale caso(20261231);
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            const Scheda scheda = test::SchedaDa(finestra.generatori, caso, tipo, 7, 4);
            SCOPED_TRACE(std::string(finestra.area) + " tipo " + std::to_string(tipo));
            ASSERT_EQ(scheda.celle.size(), 28u);
            EXPECT_EQ(scheda.colonne, 4);
            EXPECT_FALSE(scheda.messaggio.empty());
            EXPECT_NE(scheda.scheda.find(scheda.messaggio), std::string::npos);
            std::size_t dove = 0;
            for (const Cella& cella : scheda.celle) {
                // The search resumes at the last match, so a cell whose text stands only earlier
                // in the correction gives npos.
                dove = scheda.correzione.find(cella.correzione, dove);
                ASSERT_NE(dove, std::string::npos) << cella.correzione;
                const std::vector<Parte> parti = Scomponi(cella);
                ASSERT_FALSE(parti.empty()) << cella.scheda << " | " << cella.correzione;
                int spazi = 0;
                for (const Parte& parte : parti) {
                    spazi += parte.daRiempire;
                    EXPECT_FALSE(parte.testo.empty());
                    EXPECT_NE(parte.testo.back(), ',') << parte.testo;
                }
                EXPECT_GE(spazi, 1) << cella.scheda;
            }
        }
    }
}

}  // namespace
}  // namespace schede::pagine
