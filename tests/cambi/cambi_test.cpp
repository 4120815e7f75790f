// SPDX-License-Identifier: GPL-3.0-or-later

// Carrying chosen, read from outside: each exercise is taken from its correction text, and an
// oracle of its own says whether it carries. In column addition every carry takes 9 from the
// digits' sum, so a sum carries exactly when its terms' digit sums add to more than its
// result's; a difference borrows exactly when adding back what it took carries.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/cambi.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/scrivi_esercizio.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"

namespace schede {
namespace {

// An exercise as its correction writes it: the numbers in thousandths and the sign.
struct Letto {
    char segno = 0;                     // '+' or '-'
    std::vector<std::int64_t> termini;  // before the "="
    std::int64_t risultato = 0;
};

std::int64_t Millesimi(const std::string& numero) {
    std::string intera, decimi;
    bool virgola = false;
    for (char c : numero) {
        if (c == '.') continue;  // thousands
        if (c == ',') {
            virgola = true;
        } else {
            (virgola ? decimi : intera) += c;
        }
    }
    decimi.resize(3, '0');
    return std::stoll(intera.empty() ? "0" : intera) * 1000 + std::stoll(decimi);
}

Letto Leggi(const std::string& correzione) {
    Letto letto;
    std::istringstream in(correzione);
    bool dopoUguale = false;
    for (std::string parola; in >> parola;) {
        if (parola == "+" || parola == "-") {
            letto.segno = parola[0];
        } else if (parola == "=") {
            dopoUguale = true;
        } else if (dopoUguale) {
            letto.risultato = Millesimi(parola);
        } else {
            letto.termini.push_back(Millesimi(parola));
        }
    }
    return letto;
}

int SommaCifre(std::int64_t n) {
    int somma = 0;
    for (; n > 0; n /= 10) somma += static_cast<int>(n % 10);
    return somma;
}

bool Riporta(const Letto& e) {
    if (e.segno == '+') {
        int termini = 0;
        for (std::int64_t t : e.termini) termini += SommaCifre(t);
        return termini != SommaCifre(e.risultato);
    }
    // a - b = r borrows exactly when r + b carries.
    return SommaCifre(e.risultato) + SommaCifre(e.termini.at(1)) != SommaCifre(e.termini.at(0));
}

struct Tipo {
    const FinestraStampa* finestra;
    int tipo;
};

std::vector<Tipo> ConScelta() {
    std::vector<Tipo> tipi;
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            if (CambiDi(finestra, tipo).Scelta()) tipi.push_back({&finestra, tipo});
        }
    }
    return tipi;
}

std::vector<std::string> Correzioni(const Tipo& t, std::uint64_t seme, Richiesta richiesta) {
    SorgentePseudoCasuale caso(seme);
    Scheda scheda;
    richiesta.tipo = t.tipo;
    GeneraScheda(scheda, t.finestra->generatori, caso, richiesta);
    std::vector<std::string> testi;
    for (const Esercizio& e : scheda.esercizi) testi.push_back(TestoCorrezione(e));
    return testi;
}

std::string Nome(const Tipo& t) {
    return std::string(t.finestra->area) + " " + std::to_string(t.tipo);
}

// The oracle itself on exercises worked by hand.
TEST(Cambi, LOracoloSuContiFattiAMano) {
    const struct {
        const char* correzione;
        bool riporta;
    } casi[] = {
        {"12,5 + 1 = 13,5", false},    {"19,5 + 1 = 20,5", true},
        {"0,35 + 0,1 = 0,45", false},  {"0,95 + 0,1 = 1,05", true},
        {"0,3 + 0,7 = 1", true},       {"1.234 + 4.321 = 5.555", false},
        {"5 + 5 = 10", true},          {"1 + 2 + 3 = 6", false},
        {"4 + 3 + 3 = 10", true},      {"13,5 - 1 = 12,5", false},
        {"20,5 - 1 = 19,5", true},     {"1 - 0,3 = 0,7", true},
        {"9,99 - 0,01 = 9,98", false}, {"10 - 0,01 = 9,99", true},
        {"1.000 - 999 = 1", true},     {"5.555 - 1.234 = 4.321", false},
    };
    for (const auto& c : casi) EXPECT_EQ(Riporta(Leggi(c.correzione)), c.riporta) << c.correzione;
}

// The program's own judgement agrees with the oracle on every kind's exercises as drawn.
TEST(Cambi, HaCambiComeLOracolo) {
    for (const Tipo& t : ConScelta()) {
        SorgentePseudoCasuale caso(static_cast<std::uint64_t>(t.tipo) * 31);
        Scheda scheda;
        GeneraScheda(scheda, t.finestra->generatori, caso,
                     {.tipo = t.tipo, .righe = 25, .colonne = 6});
        for (const Esercizio& e : scheda.esercizi) {
            EXPECT_EQ(HaCambi(e), Riporta(Leggi(TestoCorrezione(e))))
                << Nome(t) << ": " << TestoCorrezione(e);
        }
    }
}

// A sheet made with a choice is the kind's own draw with the exercises that miss the choice
// left out: the same source gives the same exercises, in the same order.
TEST(Cambi, LeEstrazioniDelTipoSenzaQuelleCheNonVanno) {
    for (const Tipo& t : ConScelta()) {
        for (const Cambi cambi : {Cambi::Senza, Cambi::Con}) {
            if (!AmmetteCambi(*t.finestra, t.tipo, cambi)) continue;
            SCOPED_TRACE(Nome(t) + " " + std::string(ParolaCambi(cambi)));
            const std::uint64_t seme = 2700 + static_cast<std::uint64_t>(t.tipo);
            const auto scelte =
                Correzioni(t, seme, {.tipo = 0, .righe = 10, .colonne = 3, .cambi = cambi});
            // Enough of the kind's own draws to hold 30 of the rarer case many times over.
            const auto tutte = Correzioni(t, seme, {.tipo = 0, .righe = 3000, .colonne = 1});
            std::vector<std::string> attese;
            for (const std::string& c : tutte) {
                if (attese.size() == scelte.size()) break;
                if (Riporta(Leggi(c)) == (cambi == Cambi::Con)) attese.push_back(c);
            }
            EXPECT_EQ(scelte, attese);
        }
    }
}

// The choices the catalogue refuses: a kind that carries (all but a handful in a thousand
// draws) cannot be made "senza"; the other areas offer no choice.
TEST(Cambi, SceltaRifiutataDoveIlTipoNonPuo) {
    for (const Tipo& t : ConScelta()) {
        const auto tutte = Correzioni(t, 99, {.tipo = 0, .righe = 1000, .colonne = 1});
        const auto con = static_cast<std::size_t>(std::count_if(
            tutte.begin(), tutte.end(), [](const auto& c) { return Riporta(Leggi(c)); }));
        SCOPED_TRACE(Nome(t) + ": " + std::to_string(con) + " of 1000 carry");
        EXPECT_TRUE(AmmetteCambi(*t.finestra, t.tipo, Cambi::Qualsiasi));
        EXPECT_EQ(AmmetteCambi(*t.finestra, t.tipo, Cambi::Con), con > 0);
        // "senza" is offered where at least one draw in fifty is without carrying.
        EXPECT_EQ(AmmetteCambi(*t.finestra, t.tipo, Cambi::Senza), tutte.size() - con >= 20);
    }
    for (const FinestraStampa& f : FinestreStampa()) {
        if (&f == &Finestra(kAddizioni) || &f == &Finestra(kSottrazioni)) continue;
        for (int tipo = 1; tipo <= f.Tipi(); ++tipo) {
            EXPECT_FALSE(AmmetteCambi(f, tipo, Cambi::Senza)) << f.area << " " << tipo;
            EXPECT_FALSE(AmmetteCambi(f, tipo, Cambi::Con)) << f.area << " " << tipo;
        }
    }
}

// Every sheet made "senza" has no carry, every one "con" has one in every exercise, and the
// numbers keep the kind's ranges: each term between the kind's own least and greatest.
TEST(Cambi, OracoloSuMoltiEsercizi) {
    const char* quanti = std::getenv("SCHEDE_ESERCIZI_CAMBI");
    const std::size_t esercizi = quanti != nullptr ? std::stoul(quanti) : 3000;
    for (const Tipo& t : ConScelta()) {
        struct Estremi {
            std::vector<std::int64_t> minimo, massimo;
            void Aggiungi(const Letto& e) {
                if (minimo.empty()) {
                    minimo.assign(e.termini.size(), std::numeric_limits<std::int64_t>::max());
                    massimo.assign(e.termini.size(), std::numeric_limits<std::int64_t>::min());
                }
                for (std::size_t i = 0; i < e.termini.size(); ++i) {
                    minimo[i] = std::min(minimo[i], e.termini[i]);
                    massimo[i] = std::max(massimo[i], e.termini[i]);
                }
            }
        };
        std::map<Cambi, Estremi> estremi;
        for (const Cambi cambi : {Cambi::Qualsiasi, Cambi::Senza, Cambi::Con}) {
            if (!AmmetteCambi(*t.finestra, t.tipo, cambi)) continue;
            SCOPED_TRACE(Nome(t) + " " + std::string(ParolaCambi(cambi)));
            std::size_t letti = 0, sbagliati = 0;
            for (std::uint64_t seme = 1; letti < esercizi; ++seme) {
                for (const std::string& c :
                     Correzioni(t, seme, {.tipo = 0, .righe = 25, .colonne = 6, .cambi = cambi})) {
                    const Letto e = Leggi(c);
                    ++letti;
                    estremi[cambi].Aggiungi(e);
                    if (cambi != Cambi::Qualsiasi && Riporta(e) != (cambi == Cambi::Con)) {
                        if (++sbagliati <= 3) ADD_FAILURE() << c;
                    }
                }
            }
            EXPECT_EQ(sbagliati, 0u) << "of " << letti;
        }
        // Each term within the kind's own range, widened by a tenth for the draws' spread.
        const Estremi& kind = estremi[Cambi::Qualsiasi];
        for (const auto& [cambi, e] : estremi) {
            SCOPED_TRACE(std::string(ParolaCambi(cambi)));
            ASSERT_EQ(e.minimo.size(), kind.minimo.size()) << Nome(t);
            for (std::size_t i = 0; i < e.minimo.size(); ++i) {
                const std::int64_t margine = (kind.massimo[i] - kind.minimo[i]) / 10;
                EXPECT_GE(e.minimo[i], kind.minimo[i] - margine) << Nome(t) << " term " << i;
                EXPECT_LE(e.massimo[i], kind.massimo[i] + margine) << Nome(t) << " term " << i;
            }
        }
    }
}

}  // namespace
}  // namespace schede
