// SPDX-License-Identifier: GPL-3.0-or-later

// The instruction lines as the typeset pages write them: the stressed final vowels the texts
// typed as a vowel and an apostrophe come back accented, elisions stay.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/intestazione.h"
#include "tests/support/banco.h"

namespace schede::pagine {
namespace {

TEST(ConAccenti, VocaliAccentateElisioniNo) {
    const struct {
        const char* caso;
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"final stress", "COMPLETA L'UNITA'", "COMPLETA L'UNIT\u00C0"},
        {"elision then stress", "AGGIUNGI SEMPRE UN'UNITA'", "AGGIUNGI SEMPRE UN'UNIT\u00C0"},
        {"stress inside the line", "COMPLETA ALL'UNITA' SUCCESSIVA",
         "COMPLETA ALL'UNIT\u00C0 SUCCESSIVA"},
        {"every vowel", "CAFFE' COSI' CIO' PIU'", "CAFF\u00C8 COS\u00CC CI\u00D2 PI\u00D9"},
        {"lower case", "la citta'", "la citt\u00E0"},
        {"before a comma", "UNITA', DECIMI", "UNIT\u00C0, DECIMI"},
        {"no apostrophe", "ESEGUI LE ADDIZIONI", "ESEGUI LE ADDIZIONI"},
        {"elided articles", "L'ALTRO, L' ALTRO", "L'ALTRO, L' ALTRO"},
        {"a one-letter word", "E' FACILE", "\u00C8 FACILE"},
        {"cut short, not stressed", "UN PO' DI PIU'", "UN PO' DI PI\u00D9"},
        {"apostrophe after a consonant", "UN' ALTRO", "UN' ALTRO"},
        {"a bare apostrophe", "'", "'"},
        {"empty", "", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(ConAccenti(c.testo), c.atteso) << c.caso;
}

TEST(ConAccenti, NessunaIntestazioneDiTipoFinisceUnaParolaConLApostrofo) {
    SorgentePseudoCasuale caso(27);
    const std::regex apostrofo(R"([AEIOUaeiou]'(\s|$))");
    int accentate = 0;
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            const Scheda scheda = test::SchedaDa(finestra.generatori, caso, tipo, 3, 1);
            const std::string scritto = ConAccenti(scheda.messaggio);
            EXPECT_FALSE(std::regex_search(scritto, apostrofo))
                << finestra.area << " " << tipo << ": " << scritto;
            if (scritto != scheda.messaggio) ++accentate;
        }
    }
    // The four headings with "UNITA'": adding and taking away a unit, completing the unit.
    EXPECT_GE(accentate, 4);
}

}  // namespace
}  // namespace schede::pagine
