// SPDX-License-Identifier: GPL-3.0-or-later

// The tidy layout on every kind, read back from the PDF as a teacher's reader would find it
// (pdftotext -bbox): every exercise in order and whole on its line, aligned columns, evenly
// spaced lines, the margins, the correction as the worksheet's twin, blanks that cover their
// answers, no bare comma, the lines that open each sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/sorgente_casuale.h"
#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/drawing/pdf_stampa.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/impaginazioni.h"
#include "tests/support/banco.h"
#include "tests/support/leggi_pdf.h"

namespace schede::pagine {
namespace {

using test::Cella;
using test::ParolaStampata;

constexpr double kPt = 72.0 / 25.4;  // points per mm
// pt (0.035 mm): a PDF rounds glyph widths and kerns to thousandths of the font size
constexpr double kTolleranza = 0.1;
constexpr double kUguali = 0.5;  // pt: the "=" signs of a column

std::vector<std::string> Parole(const std::string& testo) {
    std::vector<std::string> parole;
    std::string parola;
    for (char c : testo + ' ') {
        if (c != ' ') {
            parola += c;
        } else if (!parola.empty()) {
            parole.push_back(std::move(parola));
            parola.clear();
        }
    }
    return parole;
}

// The instruction line as a typeset page writes it: a word ending with a vowel and an
// apostrophe ends with the accented vowel ("UNITA'" is printed "UNITÀ").
std::vector<std::string> ParoleAccentate(const std::string& testo) {
    static const std::map<char, std::string> accenti{
        {'A', "\u00C0"}, {'E', "\u00C8"}, {'I', "\u00CC"}, {'O', "\u00D2"}, {'U', "\u00D9"}};
    std::vector<std::string> parole = Parole(testo);
    for (std::string& parola : parole) {
        const std::size_t n = parola.size();
        if (n >= 2 && parola[n - 1] == '\'' && accenti.contains(parola[n - 2]))
            parola = parola.substr(0, n - 2) + accenti.at(parola[n - 2]);
    }
    return parole;
}

bool Trattini(const std::string& parola) {
    return !parola.empty() && parola.find_first_not_of('_') == std::string::npos;
}

// "12," -> "12": how the layout must write a whole number.
std::string SenzaVirgola(const std::string& parola) {
    static const std::regex virgola(R"((\d),$)");
    return std::regex_replace(parola, virgola, "$1");
}

// The typeset word of a text's word: the minus sign, alone or before a number, is the real
// one (U+2212), and so is the times sign (U+00D7); the hyphen and the x stay the texts'.
std::string Stampata(const std::string& parola) {
    static const std::regex meno(R"(^-(\d|$))");
    if (parola == "x") return "\u00d7";
    return std::regex_replace(parola, meno, "\u2212$1");
}

// The words of an exercise's text, a fraction "7 / 100" one word as it is read back.
std::vector<std::string> ParoleAttese(const std::string& testo) {
    std::vector<std::string> parole;
    for (std::string& parola : Parole(testo)) {
        if (parole.size() >= 2 && parole.back() == "/") {
            parole.pop_back();
            parole.back() += "/" + parola;
        } else {
            parole.push_back(std::move(parola));
        }
    }
    return parole;
}

// The numerator of a fraction word, or the word.
std::string Numeratore(const std::string& parola) { return parola.substr(0, parola.find('/')); }
std::string Denominatore(const std::string& parola) {
    const std::size_t barra = parola.find('/');
    return barra == std::string::npos ? std::string() : parola.substr(barra);
}

// A word with the page it is on and the index of its line on that page.
struct Posta {
    ParolaStampata parola;
    int pagina;
    int riga;
};

// Every word, page by page, line by line (same baseline), left to right.
std::vector<Posta> InOrdine(const std::vector<std::vector<ParolaStampata>>& pagine) {
    std::vector<Posta> tutte;
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        std::vector<ParolaStampata> parole = test::FrazioniRicomposte(pagine[p], kTolleranza);
        std::sort(parole.begin(), parole.end(), [](const auto& a, const auto& b) {
            if (std::abs(a.yMax - b.yMax) > 0.5) return a.yMax < b.yMax;
            return a.xMin < b.xMin;
        });
        int riga = -1;
        double y = -1e9;
        for (const ParolaStampata& parola : parole) {
            if (std::abs(parola.yMax - y) > 0.5) {
                ++riga;
                y = parola.yMax;
            }
            tutte.push_back({parola, static_cast<int>(p), riga});
        }
    }
    return tutte;
}

// One exercise as found on the paper.
struct Trovato {
    int pagina = 0;
    int riga = 0;
    std::vector<ParolaStampata> parole;
    double Inizio() const { return parole.front().xMin; }
    double Fine() const { return parole.back().xMax; }
    double Base() const { return parole.front().yMax; }
    // Where a worksheet's exercise lines up with the others of its column: its "=", or its
    // first blank when it has none.
    double Uguale() const {
        for (const ParolaStampata& p : parole) {
            if (p.testo == "=") return p.xMin;
        }
        for (const ParolaStampata& p : parole) {
            if (Trattini(p.testo)) return p.xMin;
        }
        return Inizio();
    }
};

// Reads a document back against the sheets: the opening lines of each sheet, then its
// exercises word for word. Returns the exercises of each sheet.
std::vector<std::vector<Trovato>> Leggi(const std::vector<Scheda>& schede, Lato lato,
                                        const std::vector<Posta>& parole) {
    std::vector<std::vector<Trovato>> risultato;
    std::size_t i = 0;
    std::vector<double> aperture;  // where each opening line of the sheet starts
    auto riga = [&](const std::vector<std::string>& attese, const char* cosa) {
        ASSERT_LE(i + attese.size(), parole.size()) << cosa;
        aperture.push_back(parole[i].parola.xMin);
        for (std::size_t j = 0; j < attese.size(); ++j) {
            EXPECT_EQ(parole[i + j].parola.testo, attese[j]) << cosa;
            EXPECT_EQ(parole[i + j].riga, parole[i].riga) << cosa << ": one line";
        }
        if (i + attese.size() < parole.size()) {
            EXPECT_NE(parole[i + attese.size()].riga, parole[i].riga) << cosa << ": alone";
        }
        i += attese.size();
    };
    const int n = static_cast<int>(schede.size());
    int paginaPrecedente = -1;
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE("scheda " + std::to_string(k + 1));
        const Scheda& scheda = schede[static_cast<std::size_t>(k)];
        if (i >= parole.size()) {
            ADD_FAILURE() << "the sheet is missing";
            return risultato;
        }
        aperture.clear();
        EXPECT_GT(parole[i].pagina, paginaPrecedente) << "each sheet begins on a new page";
        EXPECT_EQ(parole[i].riga, 0) << "the sheet opens its page";
        if (lato == Lato::Scheda) {
            riga({"Nome", "____________________", "Classe", "________", "Data", "______________"},
                 "name line");
        } else {
            riga({"CORREZIONE"}, "correction line");
        }
        if (n > 1) riga({"Scheda", std::to_string(k + 1), "di", std::to_string(n)}, "set line");
        riga(ParoleAccentate(scheda.messaggio), "instruction line");

        std::vector<Trovato> esercizi;
        // Each page after the sheet's first opens with its short header.
        int paginaScheda = i < parole.size() ? parole[i].pagina : 0;
        int pagineLette = 1;
        std::vector<std::string> totali;
        for (const Cella& cella : test::CelleDi(scheda)) {
            if (i < parole.size() && parole[i].pagina != paginaScheda) {
                paginaScheda = parole[i].pagina;
                ++pagineLette;
                EXPECT_EQ(parole[i].riga, 0) << "the short header opens its page";
                if (lato == Lato::Scheda) {
                    riga({"Nome", "____________________", "Classe", "________", "Data",
                          "______________"},
                         "name line of a later page");
                } else {
                    riga({"CORREZIONE"}, "correction line of a later page");
                }
                std::vector<std::string> attese;
                if (n > 1)
                    attese = {"Scheda", std::to_string(k + 1), "di", std::to_string(n), "\u00B7"};
                attese.insert(attese.end(), {"pagina", std::to_string(pagineLette), "di"});
                if (i + attese.size() >= parole.size()) {
                    ADD_FAILURE() << "the short header is cut";
                    return risultato;
                }
                totali.push_back(parole[i + attese.size()].parola.testo);
                attese.push_back(totali.back());
                riga(attese, "page line");
            }
            const auto moduli = ParoleAttese(cella.scheda);
            const auto risposte = ParoleAttese(cella.correzione);
            EXPECT_EQ(moduli.size(), risposte.size()) << cella.scheda;
            if (i + moduli.size() > parole.size() || moduli.size() != risposte.size()) {
                ADD_FAILURE() << "words missing from " << cella.scheda;
                return risultato;
            }
            Trovato trovato{parole[i].pagina, parole[i].riga, {}};
            for (std::size_t j = 0; j < moduli.size(); ++j) {
                const Posta& posta = parole[i + j];
                const std::string& letta = posta.parola.testo;
                if (lato == Lato::Scheda && Trattini(Numeratore(moduli[j]))) {
                    EXPECT_TRUE(Trattini(Numeratore(letta))) << letta << " in " << cella.scheda;
                    EXPECT_EQ(Denominatore(letta), Denominatore(moduli[j])) << cella.scheda;
                } else {
                    EXPECT_EQ(letta, Stampata(SenzaVirgola(lato == Lato::Scheda ? moduli[j]
                                                                                : risposte[j])))
                        << cella.scheda << " | " << cella.correzione;
                }
                EXPECT_FALSE(std::regex_search(letta, std::regex(R"(\d,$)"))) << letta;
                EXPECT_EQ(posta.pagina, trovato.pagina) << "split: " << cella.scheda;
                EXPECT_EQ(posta.riga, trovato.riga) << "split: " << cella.scheda;
                trovato.parole.push_back(posta.parola);
            }
            i += moduli.size();
            esercizi.push_back(std::move(trovato));
        }
        for (const std::string& totale : totali)
            EXPECT_EQ(totale, std::to_string(pagineLette)) << "pages of the sheet";
        // The opening lines stand over the first column, however wide the grid: where its
        // widest exercise starts.
        if (!esercizi.empty()) {
            const std::size_t perRiga = static_cast<std::size_t>(
                std::count_if(esercizi.begin(), esercizi.end(), [&](const Trovato& e) {
                    return e.pagina == esercizi.front().pagina && e.riga == esercizi.front().riga;
                }));
            double sinistra = 1e9;
            for (std::size_t e = 0; e < esercizi.size(); e += perRiga)
                sinistra = std::min(sinistra, esercizi[e].Inizio());
            for (const double x : aperture) EXPECT_NEAR(x, sinistra, kTolleranza);
        }
        paginaPrecedente = esercizi.empty() ? parole[i - 1].pagina : esercizi.back().pagina;
        risultato.push_back(std::move(esercizi));
    }
    EXPECT_EQ(i, parole.size()) << "words beyond the sheets";
    return risultato;
}

// Grid, spacing and margins of one sheet's exercises on the worksheet.
void ControllaGriglia(const std::vector<Trovato>& esercizi, int scelte) {
    ASSERT_FALSE(esercizi.empty());
    // Exercises per line: the same on every line but the sheet's last.
    std::vector<std::vector<const Trovato*>> righe;
    for (const Trovato& e : esercizi) {
        if (righe.empty() || righe.back().front()->pagina != e.pagina ||
            righe.back().front()->riga != e.riga)
            righe.emplace_back();
        righe.back().push_back(&e);
    }
    const std::size_t perRiga = righe.front().size();
    for (std::size_t r = 0; r + 1 < righe.size(); ++r) EXPECT_EQ(righe[r].size(), perRiga);
    EXPECT_LE(righe.back().size(), perRiga);
    EXPECT_LE(perRiga, static_cast<std::size_t>(scelte));

    // Every column's "=" signs, and so its blanks, at one x, within half a point; only where
    // the line has no room for columns so aligned, every column's exercises start at one x
    // instead, as many to a row. Lines evenly spaced, on every page.
    std::map<int, std::vector<const std::vector<const Trovato*>*>> perPagina;
    for (const auto& r : righe) perPagina[r.front()->pagina].push_back(&r);
    bool allineata = true;
    for (const auto& [pagina, suPagina] : perPagina) {
        for (const auto* r : suPagina) {
            for (std::size_t c = 0; c < r->size(); ++c) {
                if (std::abs((*r)[c]->Uguale() - (*suPagina.front())[c]->Uguale()) > kUguali)
                    allineata = false;
            }
        }
    }
    if (!allineata) {
        std::vector<double> prima(perRiga, 0), dopo(perRiga, 0);
        for (std::size_t i = 0; i < esercizi.size(); ++i) {
            const Trovato& e = esercizi[i];
            prima[i % perRiga] = std::max(prima[i % perRiga], e.Uguale() - e.Inizio());
            dopo[i % perRiga] = std::max(dopo[i % perRiga], e.Fine() - e.Uguale());
        }
        double totale = 4 * kPt * static_cast<double>(perRiga - 1);
        for (std::size_t c = 0; c < perRiga; ++c) totale += prima[c] + dopo[c];
        EXPECT_GT(totale, 190 * kPt - 1.0) << "the \"=\" signs could have been aligned";
    }
    double passo = -1;
    for (const auto& [pagina, suPagina] : perPagina) {
        for (const auto* r : suPagina) {
            for (std::size_t c = 0; c < r->size(); ++c) {
                if (allineata) {
                    EXPECT_NEAR((*r)[c]->Uguale(), (*suPagina.front())[c]->Uguale(), kUguali)
                        << "column " << c << " on page " << pagina;
                } else {
                    EXPECT_NEAR((*r)[c]->Inizio(), (*suPagina.front())[c]->Inizio(), kTolleranza)
                        << "column " << c << " on page " << pagina;
                }
            }
        }
        for (std::size_t r = 1; r < suPagina.size(); ++r) {
            const double qui = suPagina[r]->front()->Base() - suPagina[r - 1]->front()->Base();
            if (passo < 0) passo = qui;
            EXPECT_NEAR(qui, passo, kTolleranza) << "line spacing on page " << pagina;
        }
    }

    // Columns: widths, gaps of 4 to 8 mm, side margins of 10 to 15 mm.
    std::vector<double> inizio(perRiga, 1e9), fine(perRiga, 0);
    for (std::size_t i = 0; i < esercizi.size(); ++i) {
        inizio[i % perRiga] = std::min(inizio[i % perRiga], esercizi[i].Inizio());
        fine[i % perRiga] = std::max(fine[i % perRiga], esercizi[i].Fine());
    }
    EXPECT_GE(inizio.front(), 10 * kPt - kTolleranza);
    EXPECT_LE(inizio.front(), 15 * kPt + kTolleranza);
    EXPECT_LE(fine.back(), 200 * kPt + kTolleranza);
    for (std::size_t c = 1; c < perRiga; ++c) {
        EXPECT_GE(inizio[c] - fine[c - 1], 4 * kPt - kTolleranza) << "gap before column " << c;
        EXPECT_LE(inizio[c] - fine[c - 1], 8 * kPt + kTolleranza) << "gap before column " << c;
    }
    // Fewer than chosen only when one more column would not fit between 10 mm margins.
    if (perRiga < static_cast<std::size_t>(scelte)) {
        const std::size_t piu = perRiga + 1;
        // Each column as wide as its widest part before the "=" and its widest from it on.
        std::vector<double> prima(piu, 0), dopo(piu, 0);
        for (std::size_t i = 0; i < esercizi.size(); ++i) {
            const Trovato& e = esercizi[i];
            prima[i % piu] = std::max(prima[i % piu], e.Uguale() - e.Inizio());
            dopo[i % piu] = std::max(dopo[i % piu], e.Fine() - e.Uguale());
        }
        double totale = 4 * kPt * static_cast<double>(piu - 1);
        for (std::size_t c = 0; c < piu; ++c) totale += prima[c] + dopo[c];
        EXPECT_GT(totale, 190 * kPt - 1.0) << perRiga + 1 << " columns would have fitted";
    }
}

// The correction over the worksheet: the same places, answers where the blanks start, blanks
// at least as wide as their answers.
void ControllaGemelli(const std::vector<Trovato>& fogli, const std::vector<Trovato>& risposte) {
    ASSERT_EQ(fogli.size(), risposte.size());
    for (std::size_t i = 0; i < fogli.size(); ++i) {
        const Trovato& f = fogli[i];
        const Trovato& r = risposte[i];
        EXPECT_EQ(f.pagina, r.pagina);
        ASSERT_EQ(f.parole.size(), r.parole.size());
        for (std::size_t j = 0; j < f.parole.size(); ++j) {
            // A fraction's answer stands on its blank's middle, over the same bar.
            const bool frazione = !Denominatore(f.parole[j].testo).empty();
            if (frazione) {
                EXPECT_NEAR(f.parole[j].xMin + f.parole[j].xMax,
                            r.parole[j].xMin + r.parole[j].xMax, 2 * kTolleranza)
                    << r.parole[j].testo;
            } else {
                EXPECT_NEAR(f.parole[j].xMin, r.parole[j].xMin, kTolleranza) << r.parole[j].testo;
            }
            EXPECT_NEAR(f.parole[j].yMax, r.parole[j].yMax, kTolleranza) << r.parole[j].testo;
            const double blank = f.parole[j].xMax - f.parole[j].xMin;
            const double risposta = r.parole[j].xMax - r.parole[j].xMin;
            if (Trattini(Numeratore(f.parole[j].testo))) {
                EXPECT_GE(blank, risposta) << r.parole[j].testo;
            } else {
                EXPECT_NEAR(blank, risposta, kTolleranza) << r.parole[j].testo;
            }
        }
    }
}

void ControllaMargini(const std::vector<std::vector<ParolaStampata>>& pagine) {
    for (const auto& pagina : pagine) {
        for (const ParolaStampata& p : pagina) {
            EXPECT_GE(p.xMin, 10 * kPt) << p.testo;
            EXPECT_LE(p.xMax, 200 * kPt) << p.testo;
            EXPECT_GE(p.yMin, 10 * kPt) << p.testo;
            EXPECT_LE(p.yMax, 287 * kPt) << p.testo;
        }
    }
}

struct Griglia {
    int righe, colonne, copie;
};

class TabellaTest : public testing::TestWithParam<int> {};

TEST_P(TabellaTest, OgniTipoAlleTreGrandezze) {
    const auto finestre = FinestreStampa();
    int indice = GetParam();
    std::size_t f = 0;
    while (indice >= finestre[f].Tipi()) indice -= finestre[f++].Tipi();
    const FinestraStampa& finestra = finestre[f];
    const int tipo = indice + 1;
    SCOPED_TRACE(std::string(finestra.area) + " tipo " + std::to_string(tipo));

    SorgentePseudoCasuale caso(4242 + static_cast<std::uint64_t>(GetParam()));
    const MisuraCairo misura;
    for (const Griglia griglia : {Griglia{5, 3, 1}, Griglia{25, 6, 2}, Griglia{10, 4, 1}}) {
        std::vector<Scheda> schede;
        for (int k = 0; k < griglia.copie; ++k) {
            schede.push_back(
                test::SchedaDa(finestra.generatori, caso, tipo, griglia.righe, griglia.colonne));
        }
        for (const int punti : {10, 12, 14}) {
            SCOPED_TRACE(std::to_string(griglia.righe) + " x " + std::to_string(griglia.colonne) +
                         " a " + std::to_string(punti) + " punti");
            const auto [pdfFogli, pdfRisposte] =
                PdfDellaCoppia(ImpaginaTabella(schede, Lato::Scheda, punti, misura),
                               ImpaginaTabella(schede, Lato::Correzione, punti, misura));
            const auto fogli = test::ParoleDi(QByteArray::fromStdString(pdfFogli));
            const auto risposte = test::ParoleDi(QByteArray::fromStdString(pdfRisposte));
            EXPECT_EQ(fogli.size(), risposte.size()) << "the same pages";
            ControllaMargini(fogli);
            ControllaMargini(risposte);
            const auto esercizi = Leggi(schede, Lato::Scheda, InOrdine(fogli));
            const auto soluzioni = Leggi(schede, Lato::Correzione, InOrdine(risposte));
            ASSERT_EQ(esercizi.size(), schede.size());
            ASSERT_EQ(soluzioni.size(), schede.size());
            for (std::size_t k = 0; k < schede.size(); ++k) {
                ControllaGriglia(esercizi[k], griglia.colonne);
                ControllaGemelli(esercizi[k], soluzioni[k]);
            }
            if (HasFailure()) return;  // one report per kind is enough to read
        }
    }
}

// Where the line has room a blank grows, for a child's handwriting, up to half as wide again
// as the widest answer of its column; a sign's blank keeps its four underscores.
TEST(TabellaSpazi, BlanksGrowWhereTheLineHasRoomButNotForASign) {
    const MisuraCairo misura;
    const struct {
        const char* area;
        int tipo, righe, colonne;
        double minimo, massimo;  // blank over the widest answer of its column
        bool segno;
    } casi[] = {
        {"addizioni", 1, 5, 1, 1.4, 1.8, false},
        {"sottrazioni", 5, 10, 2, 1.4, 1.8, false},
        {"numeri", 3, 5, 3, 0, 0, true},
    };
    SorgentePseudoCasuale caso(77);
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.area) + " tipo " + std::to_string(c.tipo));
        const std::vector<Scheda> schede{
            test::SchedaDa(TrovaFinestra(c.area)->generatori, caso, c.tipo, c.righe, c.colonne)};
        const auto [pdfFogli, pdfRisposte] =
            PdfDellaCoppia(ImpaginaTabella(schede, Lato::Scheda, 12, misura),
                           ImpaginaTabella(schede, Lato::Correzione, 12, misura));
        const auto fogli = Leggi(schede, Lato::Scheda,
                                 InOrdine(test::ParoleDi(QByteArray::fromStdString(pdfFogli))));
        const auto risposte =
            Leggi(schede, Lato::Correzione,
                  InOrdine(test::ParoleDi(QByteArray::fromStdString(pdfRisposte))));
        ASSERT_EQ(fogli.size(), 1u);
        ASSERT_EQ(risposte.size(), 1u);
        const std::size_t colonne = static_cast<std::size_t>(c.colonne);
        std::vector<double> bianco(colonne, 1e9), risposta(colonne, 0);
        for (std::size_t i = 0; i < fogli[0].size(); ++i) {
            const auto& parole = fogli[0][i].parole;
            for (std::size_t j = 0; j < parole.size(); ++j) {
                if (!Trattini(parole[j].testo)) continue;
                bianco[i % colonne] =
                    std::min(bianco[i % colonne], parole[j].xMax - parole[j].xMin);
                const auto& r = risposte[0][i].parole[j];
                risposta[i % colonne] = std::max(risposta[i % colonne], r.xMax - r.xMin);
            }
        }
        const double quattro = misura.Larghezza("____", 12) * kPt;
        for (std::size_t k = 0; k < colonne; ++k) {
            if (c.segno) {
                EXPECT_NEAR(bianco[k], quattro, kTolleranza) << "column " << k;
            } else {
                EXPECT_GE(bianco[k], c.minimo * risposta[k]) << "column " << k;
                EXPECT_LE(bianco[k], c.massimo * risposta[k]) << "column " << k;
            }
        }
    }
}

// A font is installed only when fontconfig gives it itself, not another in its place: the
// tool says so rather than set the pages in a stand-in.
TEST(CarattereInstallato, SoloLaFamigliaStessa) {
    EXPECT_TRUE(CarattereInstallato(kCarattereStampa));
    EXPECT_TRUE(CarattereInstallato(kAltaLeggibilita));
    EXPECT_FALSE(CarattereInstallato("Carattere Che Non C'è"));
}

int QuantiTipi() {
    int quanti = 0;
    for (const FinestraStampa& finestra : FinestreStampa()) quanti += finestra.Tipi();
    return quanti;
}

INSTANTIATE_TEST_SUITE_P(Tipi, TabellaTest, testing::Range(0, QuantiTipi()));

}  // namespace
}  // namespace schede::pagine
