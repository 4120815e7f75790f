// SPDX-License-Identifier: GPL-3.0-or-later

// The parts the layouts set out, against the texts of the same exercises: the same words in
// the same order, the blanks where the worksheet has its underscores.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/scrivi_esercizio.h"
#include "engine/core/sorgente_casuale.h"
#include "exercises/finestre.h"
#include "tests/support/banco.h"

namespace schede {
namespace {

std::vector<std::string> Parole(const std::string& testo) {
    std::istringstream in(testo);
    std::vector<std::string> parole;
    for (std::string p; in >> p;) parole.push_back(p);
    return parole;
}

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
                        EXPECT_EQ(parole.size(), 1u) << parte.testo;
                        ++spazi;
                    }
                    daParti.insert(daParti.end(), parole.begin(), parole.end());
                }
                EXPECT_EQ(daParti, Parole(correzione));
                // Where the worksheet has underscores, a part is a blank.
                const std::vector<std::string> foglio = Parole(TestoScheda(e));
                ASSERT_EQ(foglio.size(), daParti.size()) << TestoScheda(e);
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
                EXPECT_EQ(tratti, spazi);
                EXPECT_GE(tratti, 1u) << TestoScheda(e);
            }
        }
    }
}

}  // namespace
}  // namespace schede
