// SPDX-License-Identifier: GPL-3.0-or-later

// Sums and differences in columns on squared paper: which sheets are written so, the exact
// numbers, and where every digit, sign, rule and grid line of the laid-out pages stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "engine/core/maschere.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/layout/colonna.h"
#include "engine/layout/esercizio.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/intestazione.h"
#include "exercises/finestre.h"
#include "tests/layout/quadretti.h"
#include "tests/support/banco.h"
#include "tests/support/testo_scheda.h"

namespace schede::pagine {
namespace {

constexpr double kMargineCarta = 10.0;
constexpr double kQuadretto = test::kLatoQuadretto;

bool InColonnaPerArea(std::string_view area, int tipo) {
    return (area == "addizioni" || area == "sottrazioni") && tipo <= 8;
}

// ------------------------------------------------------------ reading the numbers

TEST(LeggiNumero, NumeriItalianiEsatti) {
    struct Caso {
        const char* testo;
        std::int64_t millesimi;
        const char* intere;
        const char* decimali;
    };
    const Caso buoni[] = {
        {"1.234,56", 1234560, "1234", "56"},
        {"12,", 12000, "12", ""},
        {"0,07", 70, "0", "07"},
        {"1234,5", 1234500, "1234", "5"},
        {"1.000", 1000000, "1000", ""},
        {"7", 7000, "7", ""},
        {"8.307", 8307000, "8307", ""},
        {"0,001", 1, "0", "001"},
        {"12.345.678,9", 12345678900, "12345678", "9"},
    };
    for (const Caso& caso : buoni) {
        const std::optional<Numero> n = LeggiNumero(caso.testo);
        ASSERT_TRUE(n.has_value()) << caso.testo;
        EXPECT_EQ(n->valore.millesimi(), caso.millesimi) << caso.testo;
        EXPECT_EQ(n->intere, caso.intere) << caso.testo;
        EXPECT_EQ(n->decimali, caso.decimali) << caso.testo;
    }
    for (const char* cattivo : {"", ",5", "1,2345", "1.23", "1234.567", "12.3456", "1,2,3", "-5",
                                "+", "1.", ".123", "1..000", "12a", "0,0x"}) {
        EXPECT_FALSE(LeggiNumero(cattivo).has_value()) << cattivo;
    }
}

TEST(LeggiNumero, CifreDiUnValore) {
    const std::tuple<std::int64_t, const char*, const char*> casi[] = {
        {93100, "93", "1"},     {608000, "608", ""},      {0, "0", ""},    {168, "0", "168"},
        {8876900, "8876", "9"}, {5956497, "5956", "497"}, {10, "0", "01"},
    };
    for (const auto& [millesimi, intere, decimali] : casi) {
        const Numero n = NumeroDi(Decimale::daMillesimi(millesimi));
        EXPECT_EQ(n.intere, intere) << millesimi;
        EXPECT_EQ(n.decimali, decimali) << millesimi;
        EXPECT_EQ(n.valore.millesimi(), millesimi);
    }
}

TEST(LeggiOperazione, SommeEDifferenzeDiNumeriDati) {
    struct Caso {
        const char* nome;
        Cella cella;
        bool accettata;
        std::int64_t risultato = 0;  // thousandths
    };
    const Caso casi[] = {
        {"addizione", {"38,5 + 90,4 = ___ ", "38,5 + 90,4 = 128,9"}, true, 128900},
        {"tre addendi",
         {" 559 + 10,9 + 8.307 = ___ ", " 559 + 10,9 + 8.307 = 8.876,9"},
         true,
         8876900},
        {"risultato intero", {"  49 +  559 = ___ ", "  49 +  559 = 608,"}, true, 608000},
        {"sottrazione", {"  30 - 9,669 = ___ ", "  30 - 9,669 = 20,331"}, true, 20331},
        {"differenza nulla", {"   0 -    0 = ___ ", "   0 -    0 = 0"}, true, 0},
        {"differenza negativa", {"   5,2 -  12, = ___ ", "   5,2 -  12, = -6,8"}, false},
        {"due sottraendi", {"9 - 1 - 2 = ___", "9 - 1 - 2 = 6"}, false},
        {"segni diversi", {"9 + 1 - 2 = ___", "9 + 1 - 2 = 8"}, false},
        {"moltiplicazione", {"1,2 x 10 = ________", "1,2 x 10 = 12,"}, false},
        {"divisione", {"12 : 10 = ________", "12 : 10 = 1,2"}, false},
        {"spazio prima dell'uguale", {"0,04 + ________ = 1", "0,04 + 0,96 = 1"}, false},
        {"confronto", {"0,5 ____ 0,45", "0,5 > 0,45"}, false},
        {"numero scomposto", {"da 7 u 1 = ________", "da 7 u 1 = 71"}, false},
        {"un solo numero", {"5 = ___", "5 = 5"}, false},
        {"risposta non numerica", {"1 + 1 = ___", "1 + 1 = due"}, false},
        {"quattro decimali", {"0,1234 + 1 = ___", "0,1234 + 1 = 1,1234"}, false},
    };
    for (const Caso& caso : casi) {
        const std::optional<Operazione> o = LeggiOperazione(caso.cella);
        ASSERT_EQ(o.has_value(), caso.accettata) << caso.nome;
        if (o) {
            EXPECT_EQ(o->risultato.valore.millesimi(), caso.risultato) << caso.nome;
        }
    }
}

// On many sheets of every kind: exactly the sums and differences of given numbers are
// accepted, every number is read exactly and the computed result is the correction's answer.
TEST(AdattaAllaColonna, EsattamenteAddizioniESottrazioniDaUnoAOtto) {
    const std::uint64_t semi[] = {1, 20261231, SemeDallOrologio()};
    for (const std::uint64_t seme : semi) {
        SCOPED_TRACE("seed " + std::to_string(seme));
        SorgentePseudoCasuale caso(seme);
        for (const FinestraStampa& finestra : FinestreStampa()) {
            for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
                SCOPED_TRACE(std::string(finestra.area) + " tipo " + std::to_string(tipo));
                for (int n = 0; n < 8; ++n) {
                    const Scheda scheda = test::SchedaDa(finestra.generatori, caso, tipo, 25, 6);
                    ASSERT_EQ(AdattaAllaColonna(scheda), InColonnaPerArea(finestra.area, tipo));
                    if (!AdattaAllaColonna(scheda)) continue;
                    for (const Cella& cella : scheda.celle) {
                        const Operazione o = *LeggiOperazione(cella);
                        const std::vector<Parte> parti = Scomponi(cella);
                        ASSERT_EQ(o.risultato.valore, test::LeggiNumero(parti[1].testo))
                            << cella.correzione;
                        ASSERT_EQ(o.risposta, o.risultato.valore) << cella.correzione;
                        // The result's digits are the answer's, without points.
                        std::string senzaPunti = parti[1].testo;
                        std::erase(senzaPunti, '.');
                        const std::string cifre =
                            o.risultato.intere +
                            (o.risultato.decimali.empty() ? "" : "," + o.risultato.decimali);
                        ASSERT_EQ(cifre, senzaPunti) << cella.correzione;
                        ASSERT_EQ(o.segno, finestra.area == "addizioni" ? '+' : '-');
                        // Each operand is the number written in the text.
                        std::istringstream parole(parti[0].testo);
                        std::size_t i = 0;
                        for (std::string p; parole >> p;) {
                            if (p == "+" || p == "-" || p == "=") continue;
                            ASSERT_LT(i, o.operandi.size());
                            EXPECT_EQ(o.operandi[i++].valore, test::LeggiNumero(p)) << p;
                        }
                        EXPECT_EQ(i, o.operandi.size());
                    }
                }
            }
        }
    }
}

// ------------------------------------------------------------ the laid-out pages

// Every character equally wide: 0,55 of the font height.
class MisuraFissa : public MisuraTesto {
  public:
    double Larghezza(std::string_view testo, double punti) const override {
        return static_cast<double>(testo.size()) * 0.55 * punti * kMmPerPunto;
    }
    AltezzeRiga Altezze() const override { return {0.9, 0.2, 0.05}; }
};

bool UnGlifo(const Scritta& s) {
    return s.testo.size() == 1 &&
           std::string_view("0123456789,+-").find(s.testo[0]) != std::string_view::npos;
}

std::vector<test::Glifo> Glifi(const Pagine& pagine, const MisuraTesto& misura) {
    std::vector<test::Glifo> glifi;
    for (const Scritta& s : pagine.scritte) {
        const double em = s.punti * kMmPerPunto;
        glifi.push_back(test::Glifo{s.pagina, s.x + misura.Larghezza(s.testo, s.punti) / 2,
                                    s.y - 0.36 * em, s.testo});
    }
    return glifi;
}

// The squares a sheet's exercises take, from their texts: up to and with the units column,
// the sign's square included, and after it.
int LarghezzaInQuadretti(const Scheda& scheda) {
    int sinistra = 0, destra = 0;
    for (const Cella& cella : scheda.celle) {
        std::istringstream in(cella.correzione);
        std::vector<std::string> parole;
        for (std::string p; in >> p;) parole.push_back(p);
        int intereOperandi = 0, intereRisultato = 0;
        for (std::size_t i = 0; i < parole.size(); i += 2) {
            std::string n = parole[i];
            std::erase(n, '.');
            const std::size_t virgola = std::min(n.find(','), n.size());
            const int intere = static_cast<int>(virgola);
            destra = std::max(destra, static_cast<int>(n.size() - std::min(n.size(), virgola + 1)));
            if (i + 1 == parole.size()) {
                intereRisultato = intere;
            } else {
                intereOperandi = std::max(intereOperandi, intere);
            }
        }
        sinistra = std::max({sinistra, intereOperandi + 1, intereRisultato});
    }
    return sinistra + destra;
}

struct Griglia {
    int righe;
    int colonne;
    int punti;
    int copie;
};

class Colonna : public ::testing::TestWithParam<Griglia> {};

TEST_P(Colonna, OgniTipoSuiQuadretti) {
    const Griglia g = GetParam();
    const MisuraFissa misura;
    SorgentePseudoCasuale caso(7000 + static_cast<std::uint64_t>(g.righe * 10 + g.colonne));
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            if (!InColonnaPerArea(finestra.area, tipo)) continue;
            SCOPED_TRACE(std::string(finestra.area) + " tipo " + std::to_string(tipo));
            std::vector<Scheda> serie;
            for (int k = 0; k < g.copie; ++k)
                serie.push_back(
                    test::SchedaDa(finestra.generatori, caso, tipo, g.righe, g.colonne));
            const Pagine fogli = ImpaginaColonna(serie, Lato::Scheda, g.punti, misura);
            const Pagine risposte = ImpaginaColonna(serie, Lato::Correzione, g.punti, misura);

            // Every exercise in order, sheet after sheet, each sheet from a new page.
            const std::vector<test::EsercizioLetto> letti = test::Esercizi(Glifi(fogli, misura));
            const std::vector<test::EsercizioLetto> corretti =
                test::Esercizi(Glifi(risposte, misura));
            std::size_t n = 0;
            int ultimaPagina = -1;
            for (const Scheda& scheda : serie) {
                ASSERT_LE(n + scheda.celle.size(), letti.size());
                ASSERT_LE(n + scheda.celle.size(), corretti.size());
                EXPECT_GT(letti[n].pagina, ultimaPagina);
                const int larghezza = LarghezzaInQuadretti(scheda);
                const int perRiga = std::min(g.colonne, 37 / (larghezza + 1));
                for (std::size_t i = 0; i < scheda.celle.size(); ++i, ++n) {
                    const Cella& cella = scheda.celle[i];
                    ASSERT_EQ(test::Confronta(letti[n], cella, false, 1e-6), "");
                    ASSERT_EQ(test::Confronta(corretti[n], cella, true, 1e-6), "");
                    // The chosen number per row, or as many as fit; the same columns on
                    // every row of a page, units digits in one vertical.
                    const std::size_t inRiga = i % static_cast<std::size_t>(perRiga);
                    const double y = letti[n].righe.back().front().y;
                    if (inRiga > 0) {
                        EXPECT_EQ(letti[n].righe.back().front().y,
                                  letti[n - 1].righe.back().front().y)
                            << cella.correzione;
                    } else if (i > 0) {
                        EXPECT_TRUE(letti[n].pagina > letti[n - 1].pagina ||
                                    y > letti[n - 1].righe.back().front().y);
                    }
                    const auto sopra = static_cast<std::size_t>(perRiga);
                    if (i >= sopra && letti[n - sopra].pagina == letti[n].pagina) {
                        EXPECT_NEAR(test::XUnita(letti[n]), test::XUnita(letti[n - sopra]), 1e-9);
                    }
                }
                ultimaPagina = letti[n - 1].pagina;
            }
            EXPECT_EQ(n, letti.size());
            EXPECT_EQ(n, corretti.size());

            // The twin: the same pages, lines and texts, the results aside.
            EXPECT_EQ(fogli.quante, risposte.quante);
            EXPECT_EQ(fogli.quante, ultimaPagina + 1);
            ASSERT_EQ(fogli.linee.size(), risposte.linee.size());
            for (std::size_t i = 0; i < fogli.linee.size(); ++i) {
                const Linea &a = fogli.linee[i], &b = risposte.linee[i];
                EXPECT_EQ(std::tie(a.pagina, a.x1, a.y1, a.x2, a.y2, a.spessore, a.colore),
                          std::tie(b.pagina, b.x1, b.y1, b.x2, b.y2, b.spessore, b.colore));
            }
            std::set<std::tuple<int, double, double, std::string>> risultati;
            for (const test::EsercizioLetto& e : corretti)
                for (const test::Glifo& gl : e.righe.back())
                    risultati.emplace(e.pagina, gl.x, gl.y, gl.testo);
            std::vector<const Scritta*> resto;
            for (const Scritta& s : risposte.scritte) {
                const test::Glifo gl = Glifi(Pagine{1, {}, {s}}, misura).front();
                if (!risultati.contains({s.pagina, gl.x, gl.y, s.testo})) resto.push_back(&s);
            }
            ASSERT_EQ(resto.size(), fogli.scritte.size());
            for (std::size_t i = 0; i < resto.size(); ++i) {
                const Scritta &a = *resto[i], &b = fogli.scritte[i];
                EXPECT_EQ(std::tie(a.pagina, a.x, a.y, a.punti),
                          std::tie(b.pagina, b.x, b.y, b.punti));
                // Only the header's first line differs: Nome … or CORREZIONE.
                EXPECT_EQ(a.testo, b.testo.starts_with("Nome ") ? "CORREZIONE" : b.testo);
            }

            // Nothing near the paper's edge; digits and signs as large as the font, never
            // larger than their square; the comma a little smaller.
            for (const Scritta& s : risposte.scritte) {
                const double em = s.punti * kMmPerPunto;
                const double w = misura.Larghezza(s.testo, s.punti);
                EXPECT_GE(s.x, kMargineCarta);
                EXPECT_LE(s.x + w, kLarghezzaA4 - kMargineCarta);
                EXPECT_GE(s.y - em, kMargineCarta);
                EXPECT_LE(s.y, kAltezzaA4 - kMargineCarta);
                if (s.testo == ",") {
                    EXPECT_LT(s.punti, g.punti);
                    EXPECT_GE(s.punti, 0.7 * g.punti);
                } else if (UnGlifo(s)) {
                    EXPECT_EQ(s.punti, g.punti);
                    EXPECT_LE(em, kQuadretto);
                    EXPECT_LE(w, kQuadretto);
                }
            }
            // The grid: a few light lines per page, 5 mm apart, around every digit; each
            // rule black, on a grid line, under the last operand of one exercise.
            std::map<int, std::vector<const Linea*>> grigie;
            std::map<int, std::vector<const Linea*>> nere;
            for (const Linea& l : risposte.linee) {
                EXPECT_GE(std::min(l.x1, l.x2), kMargineCarta);
                EXPECT_LE(std::max(l.x1, l.x2), kLarghezzaA4 - kMargineCarta);
                EXPECT_GE(std::min(l.y1, l.y2), kMargineCarta);
                EXPECT_LE(std::max(l.y1, l.y2), kAltezzaA4 - kMargineCarta);
                (l.colore == 0 ? nere : grigie)[l.pagina].push_back(&l);
            }
            for (int p = 0; p < risposte.quante; ++p) {
                EXPECT_LT(grigie[p].size(), 120u);
                std::set<double> xs, ys;
                for (const Linea* l : grigie[p]) {
                    EXPECT_NE(l->colore, 0u);
                    EXPECT_LE(l->spessore, 0.2);
                    (l->x1 == l->x2 ? xs : ys).insert(l->x1 == l->x2 ? l->x1 : l->y1);
                }
                ASSERT_GE(xs.size(), 2u);
                ASSERT_GE(ys.size(), 2u);
                for (auto a = xs.begin(), b = std::next(a); b != xs.end(); ++a, ++b)
                    EXPECT_NEAR(*b - *a, kQuadretto, 1e-9);
                for (auto a = ys.begin(), b = std::next(a); b != ys.end(); ++a, ++b)
                    EXPECT_NEAR(*b - *a, kQuadretto, 1e-9);
                for (const Linea* l : nere[p]) {
                    EXPECT_EQ(l->y1, l->y2);
                    EXPECT_TRUE(ys.contains(l->y1));
                    EXPECT_GE(l->spessore, 0.3);
                }
                for (const test::EsercizioLetto& e : corretti) {
                    if (e.pagina != p) continue;
                    for (const auto& riga : e.righe) {
                        for (const test::Glifo& gl : riga) {
                            EXPECT_GE(gl.x, *xs.begin());
                            EXPECT_LE(gl.x, *xs.rbegin());
                            EXPECT_GE(gl.y, *ys.begin());
                            EXPECT_LE(gl.y, *ys.rbegin());
                        }
                    }
                    // Its rule: between the last operand and the result, from the sign to
                    // the last digit.
                    const auto& ultimo = e.righe[e.righe.size() - 2];
                    const double yRiga = ultimo.front().y + kQuadretto / 2;
                    double destra = 0;
                    for (const auto& riga : e.righe) destra = std::max(destra, riga.back().x);
                    const bool trovata =
                        std::any_of(nere[p].begin(), nere[p].end(), [&](const Linea* l) {
                            return std::abs(l->y1 - yRiga) < 1e-9 &&
                                   l->x1 <= ultimo.front().x - kQuadretto / 2 + 1e-9 &&
                                   l->x2 >= destra + kQuadretto / 2 - 1e-9 &&
                                   l->x2 - l->x1 < 15 * kQuadretto;
                        });
                    EXPECT_TRUE(trovata) << "no rule under " << ultimo.front().testo;
                }
                EXPECT_EQ(nere[p].size(),
                          static_cast<std::size_t>(std::count_if(
                              corretti.begin(), corretti.end(),
                              [p](const test::EsercizioLetto& e) { return e.pagina == p; })));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Griglie, Colonna,
                         ::testing::Values(Griglia{25, 6, 12, 1}, Griglia{5, 2, 10, 3},
                                           Griglia{10, 4, 14, 2}, Griglia{3, 1, 12, 1},
                                           Griglia{20, 3, 10, 1}),
                         [](const ::testing::TestParamInfo<Griglia>& caso) {
                             const Griglia& g = caso.param;
                             return std::to_string(g.righe) + "x" + std::to_string(g.colonne) +
                                    "_" + std::to_string(g.punti) + "pt_" + std::to_string(g.copie);
                         });

TEST(ImpaginaColonna, RifiutaLeSchedeCheNonSiScrivonoInColonna) {
    SorgentePseudoCasuale caso(3);
    const MisuraFissa misura;
    const Scheda divisioni = test::SchedaDa(TrovaFinestra("divisioni")->generatori, caso, 1, 3, 2);
    const Scheda addizioni = test::SchedaDa(TrovaFinestra("addizioni")->generatori, caso, 5, 3, 2);
    const std::vector<Scheda> serie{addizioni, divisioni};
    EXPECT_THROW(ImpaginaColonna(serie, Lato::Scheda, 12, misura), std::invalid_argument);
    EXPECT_FALSE(AdattaAllaColonna(Scheda{}));
}

}  // namespace
}  // namespace schede::pagine
