// SPDX-License-Identifier: GPL-3.0-or-later

// The parts the layouts set out, against the texts of the same exercises: the same words in
// the same order, the blanks where the worksheet has its underscores.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/scrivi_esercizio.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/segni.h"
#include "tests/support/banco.h"

namespace schede {
namespace {

// Compares the parts of generated exercises with the two texts written from the same exercises.
// The words of all parts, joined in order, must equal the words of the correction; then the
// worksheet's words are walked by index beside the parts, and underscores must fall exactly where
// a part is a blank. Splitting on whitespace makes both comparisons blind to column padding. A
// separate table checks the signs set by ConSegniVeri.
std::vector<std::string> Parole(const std::string& testo) {
    std::istringstream in(testo);
    std::vector<std::string> parole;
    for (std::string p; in >> p;) parole.push_back(p);
    return parole;
}

// The empty check is needed because find_first_not_of also returns npos for an empty word, which
// would then count as a blank.
bool Tratti(const std::string& parola) {
    return !parola.empty() && parola.find_first_not_of('_') == std::string::npos;
}

TEST(Parti, OgniTipoDiOgniFinestraDaiSuoiTesti) {
    SorgentePseudoCasuale caso(20261231);
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            const Scheda scheda = test::SchedaDa(finestra.generatori, caso, tipo, 7, 4);
            SCOPED_TRACE(std::string(finestra.area) + " tipo " + std::to_string(tipo));
            ASSERT_EQ(scheda.esercizi.size(), 28u);
            EXPECT_EQ(scheda.colonne, 4);
            EXPECT_FALSE(scheda.messaggio.empty());
            EXPECT_NE(scheda.scheda.find(scheda.messaggio), std::string::npos);
            std::size_t dove = 0;
            for (const Esercizio& e : scheda.esercizi) {
                const std::string correzione = TestoCorrezione(e);
                // The grid wrote the exercises in order.
                dove = scheda.correzione.find(correzione, dove);
                ASSERT_NE(dove, std::string::npos) << correzione;

                std::vector<std::string> daParti;
                std::size_t spazi = 0;
                for (const Parte& parte : Parti(e)) {
                    EXPECT_FALSE(parte.testo.empty());
                    EXPECT_NE(parte.testo.back(), ',') << parte.testo;
                    const std::vector<std::string> parole = Parole(parte.testo);
                    if (parte.daRiempire) {
                        // A blank has to be a single word, since the worksheet shows it as a
                        // single run of underscores and the walk below pairs words one to one.
                        EXPECT_EQ(parole.size(), 1u) << parte.testo;
                        ++spazi;
                    }
                    daParti.insert(daParti.end(), parole.begin(), parole.end());
                }
                EXPECT_EQ(daParti, Parole(correzione));
                // Where the worksheet has underscores, a part is a blank.
                const std::vector<std::string> foglio = Parole(TestoScheda(e));
                // Stops the test on a different word count, because foglio[i] and daParti[i] below
                // share one index and would run out of range.
                ASSERT_EQ(foglio.size(), daParti.size()) << TestoScheda(e);
                // The index i is not reset between parts: with the parts "0,5 +", "1" and "=", the
                // blank "1" is met at i = 2.
                std::size_t i = 0, tratti = 0;
                for (const Parte& parte : Parti(e)) {
                    for (std::size_t n = Parole(parte.testo).size(); n > 0; --n, ++i) {
                        EXPECT_EQ(Tratti(foglio[i]), parte.daRiempire) << TestoScheda(e);
                        if (!parte.daRiempire) {
                            EXPECT_EQ(foglio[i], daParti[i]);
                        }
                        tratti += parte.daRiempire;
                    }
                }
                // tratti counts the words inside blanks and spazi the blanks themselves, so they
                // agree when each blank holds one word.
                EXPECT_EQ(tratti, spazi);
                EXPECT_GE(tratti, 1u) << TestoScheda(e);
            }
        }
    }
}

// The typeset pages set the real minus and times signs where the texts write a hyphen or an
// x for them; nothing else changes.
TEST(ConSegniVeri, SoloIlMenoDiventaIlSegnoVero) {
    // A hyphen changes when it stands alone or opens a word before a digit, so "-3" changes while
    // "-a" and "1-2" stay. An x changes only as a whole word: "3x" and "x2" stay.
    const struct {
        const char* nome;
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"operatore", "12 - 0,5 =", "12 \u2212 0,5 ="},
        {"numero negativo", "-3 + 5 = 2", "\u22123 + 5 = 2"},
        {"due segni", "7 - -1,5 =", "7 \u2212 \u22121,5 ="},
        {"alla fine", "10 -", "10 \u2212"},
        {"solo", "-", "\u2212"},
        {"trattino in una parola", "ex-alunni 1-2", "ex-alunni 1-2"},
        {"prima di una lettera", "-a", "-a"},
        {"niente da cambiare", "3,5 + 1 = 4,5", "3,5 + 1 = 4,5"},
        {"per", "0,25 x 100 = 25", "0,25 \u00d7 100 = 25"},
        {"per alla fine", "4 x", "4 \u00d7"},
        {"x in una parola", "xx 3x x2 ex", "xx 3x x2 ex"},
        {"vuoto", "", ""},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(pagine::ConSegniVeri(caso.testo), caso.atteso) << caso.nome;
}

}  // namespace
}  // namespace schede
