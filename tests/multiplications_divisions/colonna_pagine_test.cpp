// SPDX-License-Identifier: GPL-3.0-or-later

// Multiplications and divisions laid out in column, read back from the page model by the
// independent reader: every kind, both ways of the division, every size and grid over many
// seeds; the worksheet and its correction twins; and the reader catching a page gone wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/grandezze_scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/colonna_moltiplicazioni_divisioni.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/intestazione.h"
#include "engine/layout/quadretti.h"
#include "tests/multiplications_divisions/lettura_colonna.h"
#include "tests/support/banco.h"

namespace schede::test {
namespace {

using pagine::Lato;
using pagine::ModoDivisione;

constexpr double kLato = pagine::kLatoQuadretto;  // mm
constexpr double kTolleranza = 0.01;              // mm: the page model's own numbers

// Every character 0,55 of the font height wide.
class MisuraFissa : public pagine::MisuraTesto {
  public:
    double Larghezza(std::string_view testo, double punti) const override {
        return static_cast<double>(testo.size()) * 0.55 * punti * pagine::kMmPerPunto;
    }
    pagine::AltezzeRiga Altezze() const override { return {0.9, 0.2, 0.05}; }
};

// Each run of text at the centre of its box: half its width right of where it starts, a
// digit's half height above its baseline.
std::vector<Glifo> Glifi(const pagine::Pagine& pagine, const pagine::MisuraTesto& misura) {
    std::vector<Glifo> glifi;
    for (const pagine::Scritta& s : pagine.scritte) {
        glifi.push_back(Glifo{s.pagina, s.x + misura.Larghezza(s.testo, s.punti) / 2,
                              s.y - 0.36 * s.punti * pagine::kMmPerPunto, s.testo});
    }
    return glifi;
}

struct Lati {
    Lettura scheda, correzione;
};

Lati Leggi(const Scheda& scheda, bool divisione, pagine::SceltePagina scelte) {
    const MisuraFissa misura;
    const std::vector<Conto> conti = ContiDelTesto(scheda.correzione, divisione ? ':' : 'x');
    Lati lati;
    for (const Lato lato : {Lato::Scheda, Lato::Correzione}) {
        const pagine::Pagine p = pagine::ImpaginaColonna({&scheda, 1}, lato, scelte, misura);
        const bool correzione = lato == Lato::Correzione;
        const std::vector<Glifo> glifi = Glifi(p, misura);
        (correzione ? lati.correzione : lati.scheda) =
            divisione ? LeggiDivisioni(glifi, conti, correzione,
                                       scelte.divisione == ModoDivisione::Breve, kTolleranza, kLato)
                      : LeggiMoltiplicazioni(glifi, conti, correzione, kTolleranza, kLato);
    }
    return lati;
}

struct Caso {
    const char* area;
    int tipo;
    ModoDivisione modo;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.area << c.tipo; }

class LettaDallePagine : public ::testing::TestWithParam<Caso> {};

// Every grid and size in turn, until the sheets have given this many exercises of a kind;
// SCHEDE_ESERCIZI_COLONNA asks for more in a long check (100000: a few minutes).
std::size_t Esercizi() {
    const char* quanti = std::getenv("SCHEDE_ESERCIZI_COLONNA");
    return quanti != nullptr ? std::stoul(quanti) : 1500;
}

TEST_P(LettaDallePagine, OgniCifraAlSuoQuadrettoEOgniPassaggioGiusto) {
    const Caso& c = GetParam();
    const bool divisione = std::string_view(c.area) == "divisioni";
    const FinestraStampa* finestra = TrovaFinestra(c.area);
    ASSERT_NE(finestra, nullptr);
    SorgentePseudoCasuale caso(SemeDallOrologio());
    std::size_t esercizi = 0;
    std::int64_t cifre = 0;
    const std::size_t quanti = Esercizi();
    for (std::size_t giro = 0; esercizi < quanti; ++giro) {
        const int righe = kRigheScelte[giro % kRigheScelte.size()];
        const int colonne = 1 + static_cast<int>(giro / kRigheScelte.size()) % kColonneMassime;
        const int punti = kGrandezzeCarattere[giro % kGrandezzeCarattere.size()].punti;
        const Scheda scheda = SchedaDa(finestra->generatori, caso, c.tipo, righe, colonne);
        pagine::SceltePagina scelte(punti);
        scelte.divisione = c.modo;
        const Lati lati = Leggi(scheda, divisione, scelte);
        const std::string dove = std::to_string(righe) + "x" + std::to_string(colonne) + ", " +
                                 std::to_string(punti) + " punti:\n" + scheda.correzione;
        ASSERT_EQ(lati.scheda.errore, "") << "worksheet, " << dove;
        ASSERT_EQ(lati.correzione.errore, "") << "correction, " << dove;
        ASSERT_EQ(lati.scheda.celle.size(), scheda.esercizi.size()) << dove;
        // Twins: each exercise at the same place on both.
        ASSERT_EQ(lati.scheda.celle, lati.correzione.celle) << dove;
        ASSERT_GT(lati.correzione.cifre, lati.scheda.cifre) << dove;
        esercizi += scheda.esercizi.size();
        cifre += lati.scheda.cifre + lati.correzione.cifre;
    }
    RecordProperty("esercizi", static_cast<int>(esercizi));
    std::cout << c.area << " " << c.tipo << (c.modo == ModoDivisione::Breve ? " breve" : "") << ": "
              << esercizi << " exercises, " << cifre << " glyphs on their squares, 0 faults\n";
}

const Caso kCasi[] = {
    {"moltiplicazioni", 2, ModoDivisione::Estesa}, {"moltiplicazioni", 3, ModoDivisione::Estesa},
    {"moltiplicazioni", 4, ModoDivisione::Estesa}, {"moltiplicazioni", 5, ModoDivisione::Estesa},
    {"divisioni", 2, ModoDivisione::Estesa},       {"divisioni", 3, ModoDivisione::Estesa},
    {"divisioni", 4, ModoDivisione::Estesa},       {"divisioni", 5, ModoDivisione::Estesa},
    {"divisioni", 2, ModoDivisione::Breve},        {"divisioni", 3, ModoDivisione::Breve},
    {"divisioni", 4, ModoDivisione::Breve},        {"divisioni", 5, ModoDivisione::Breve},
};

INSTANTIATE_TEST_SUITE_P(Tipi, LettaDallePagine, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& caso) {
                             return std::string(caso.param.area) + std::to_string(caso.param.tipo) +
                                    (caso.param.modo == ModoDivisione::Breve ? "_breve" : "");
                         });

// ------------------------------------------------------------ the reader finds faults

Esercizio Conto2(schede::Operazione operazione, std::int64_t a, std::int64_t b,
                 std::int64_t risultato) {
    return Esercizio{.operazione = operazione,
                     .termini = {{Decimale::daMillesimi(a)}, {Decimale::daMillesimi(b)}},
                     .risultato = {Decimale::daMillesimi(risultato), {}, true}};
}

// A correction text of one row of the given cells, as the sheets write it.
Scheda Di(const std::vector<Esercizio>& esercizi, const std::string& testo) {
    Scheda s;
    s.correzione = "\r\n       ESEGUI\r\n\r\n    " + testo + "\r\n\r\n";
    s.esercizi = esercizi;
    s.colonne = static_cast<int>(esercizi.size());
    return s;
}

struct Guasto {
    const char* nome;
    // Changes the correction's page model.
    void (*guasta)(pagine::Pagine&);
};

// The `quale`-th glyph of the page that is a digit (or a comma), from the first (0) or from
// the last (-1).
pagine::Scritta& Glifo(pagine::Pagine& p, bool virgola, int quale) {
    std::vector<pagine::Scritta*> trovate;
    for (pagine::Scritta& s : p.scritte) {
        const bool cifra = s.testo.size() == 1 && s.testo[0] >= '0' && s.testo[0] <= '9';
        if (virgola ? s.testo == "," : cifra) trovate.push_back(&s);
    }
    const auto n = static_cast<int>(trovate.size());
    return *trovate.at(static_cast<std::size_t>(quale < 0 ? n + quale : quale));
}

TEST(LettoreColonna, TrovaOgniGuasto) {
    const Scheda molt =
        Di({Conto2(schede::Operazione::Prodotto, 34560, 17000, 587520)}, "34,56 x 17 = 587,52 ");
    const Scheda divi = Di({Conto2(schede::Operazione::Quoziente, 4080, 4000, 1020),
                            Conto2(schede::Operazione::Quoziente, 7200, 300, 24000)},
                           "4,08 : 4 = 1,02     7,2 : 0,3 = 24 ");
    const MisuraFissa misura;
    const Guasto guasti[] = {
        {"a digit of the working changed",
         [](pagine::Pagine& p) {
             std::string& t = Glifo(p, false, -2).testo;
             t[0] = static_cast<char>('0' + (t[0] - '0' + 1) % 10);
         }},
        {"a digit one square right", [](pagine::Pagine& p) { Glifo(p, false, 3).x += kLato; }},
        {"a digit half a square off", [](pagine::Pagine& p) { Glifo(p, false, 2).x += 2.5; }},
        {"a digit a row down", [](pagine::Pagine& p) { Glifo(p, false, -1).y += kLato; }},
        {"the last digit gone",
         [](pagine::Pagine& p) {
             const pagine::Scritta* s = &Glifo(p, false, -1);
             p.scritte.erase(p.scritte.begin() + (s - p.scritte.data()));
         }},
        {"a comma gone",
         [](pagine::Pagine& p) {
             const pagine::Scritta* s = &Glifo(p, true, 0);
             p.scritte.erase(p.scritte.begin() + (s - p.scritte.data()));
         }},
        {"a comma one square left", [](pagine::Pagine& p) { Glifo(p, true, -1).x -= kLato; }},
        {"a glyph more",
         [](pagine::Pagine& p) {
             pagine::Scritta s = Glifo(p, false, -1);
             s.x += 4 * kLato;
             p.scritte.push_back(s);
         }},
    };
    for (const Scheda* scheda : {&molt, &divi}) {
        const bool divisione = scheda == &divi;
        const std::vector<Conto> conti = ContiDelTesto(scheda->correzione, divisione ? ':' : 'x');
        ASSERT_EQ(conti.size(), scheda->esercizi.size());
        const pagine::Pagine giusta =
            pagine::ImpaginaColonna({scheda, 1}, Lato::Correzione, 12, misura);
        const auto leggi = [&](const pagine::Pagine& p, bool breve) {
            return divisione
                       ? LeggiDivisioni(Glifi(p, misura), conti, true, breve, kTolleranza, kLato)
                       : LeggiMoltiplicazioni(Glifi(p, misura), conti, true, kTolleranza, kLato);
        };
        ASSERT_EQ(leggi(giusta, false).errore, "") << scheda->correzione;
        if (divisione) {
            EXPECT_NE(leggi(giusta, true).errore, "") << "the short way expected";
        }
        for (const Guasto& g : guasti) {
            pagine::Pagine guasta = giusta;
            g.guasta(guasta);
            EXPECT_NE(leggi(guasta, false).errore, "") << g.nome << " in " << scheda->correzione;
        }
        // The text's answer wrong.
        std::string testo = scheda->correzione;
        testo.replace(testo.find(divisione ? "1,02" : "587,52"), 1, "2");
        std::vector<Conto> sbagliati = ContiDelTesto(testo, divisione ? ':' : 'x');
        EXPECT_NE(
            (divisione
                 ? LeggiDivisioni(Glifi(giusta, misura), sbagliati, true, false, kTolleranza, kLato)
                 : LeggiMoltiplicazioni(Glifi(giusta, misura), sbagliati, true, kTolleranza, kLato))
                .errore,
            "");
    }
}

// ------------------------------------------------------------ the rules

// A black rule, in squares from the exercise's place (PostoCella: its column, and its first
// number's row): on the grid line above row `riga` from the left edge of square `da` to the
// right edge of `a`, or on the line left of square `da` along rows `riga` to `a`.
struct Regola {
    bool verticale;
    int da, a, riga;
    bool operator<(const Regola& o) const {
        return std::tie(verticale, da, a, riga) < std::tie(o.verticale, o.da, o.a, o.riga);
    }
    bool operator==(const Regola&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Regola& r) {
    return os << (r.verticale ? "|" : "-") << " " << r.da << ".." << r.a << " @" << r.riga;
}

// The black rules of the page model back in squares from the cell's place.
std::vector<Regola> Regole(const pagine::Pagine& p, const PostoCella& posto) {
    std::vector<Regola> regole;
    const auto quadretti = [](double mm) { return static_cast<int>(std::lround(mm / kLato)); };
    const double alto = posto.y - kLato / 2;  // the top of the cell's first row
    for (const pagine::Linea& l : p.linee) {
        if (l.colore != 0x000000) continue;
        const int x1 = quadretti(l.x1 - kInizioGriglia) - posto.colonna;
        const int x2 = quadretti(l.x2 - kInizioGriglia) - posto.colonna;
        const int y1 = quadretti(l.y1 - alto), y2 = quadretti(l.y2 - alto);
        regole.push_back(l.x1 == l.x2 ? Regola{true, x1, y2 - 1, y1}
                                      : Regola{false, x1, x2 - 1, y1});
    }
    std::sort(regole.begin(), regole.end());
    return regole;
}

struct CasoRegole {
    const char* nome;
    Esercizio esercizio;
    const char* testo;
    Lato lato;
    ModoDivisione modo;
    std::vector<Regola> regole;  // sorted
};

void PrintTo(const CasoRegole& c, std::ostream* os) { *os << c.nome; }

class RegoleDellaColonna : public ::testing::TestWithParam<CasoRegole> {};

TEST_P(RegoleDellaColonna, DoveLaClasseLeTraccia) {
    const CasoRegole& c = GetParam();
    const Scheda scheda = Di({c.esercizio}, c.testo);
    const bool divisione = c.esercizio.operazione == schede::Operazione::Quoziente;
    pagine::SceltePagina scelte(12);
    scelte.divisione = c.modo;
    const MisuraFissa misura;
    const pagine::Pagine p = pagine::ImpaginaColonna({&scheda, 1}, c.lato, scelte, misura);
    const std::vector<Conto> conti = ContiDelTesto(scheda.correzione, divisione ? ':' : 'x');
    const bool correzione = c.lato == Lato::Correzione;
    const Lettura letta =
        divisione ? LeggiDivisioni(Glifi(p, misura), conti, correzione,
                                   c.modo == ModoDivisione::Breve, kTolleranza, kLato)
                  : LeggiMoltiplicazioni(Glifi(p, misura), conti, correzione, kTolleranza, kLato);
    ASSERT_EQ(letta.errore, "");
    ASSERT_EQ(letta.celle.size(), 1u);
    EXPECT_EQ(Regole(p, letta.celle[0]), c.regole);
}

using schede::Operazione;
const CasoRegole kRegole[] = {
    // 34,56 x 17: five squares of digits (the partial products 24192 and 3456-), the sign two
    // right of the last; the first rule under the sign too, the second under the digits.
    {"molt_due_cifre_correzione",
     Conto2(Operazione::Prodotto, 34560, 17000, 587520),
     "34,56 x 17 = 587,52 ",
     Lato::Correzione,
     ModoDivisione::Estesa,
     {{false, -4, 0, 4}, {false, -4, 2, 2}}},
    {"molt_due_cifre_scheda",
     Conto2(Operazione::Prodotto, 34560, 17000, 587520),
     "34,56 x 17 = 587,52 ",
     Lato::Scheda,
     ModoDivisione::Estesa,
     {{false, -4, 2, 2}}},
    // 2,5 x 4: the product right under the one rule.
    {"molt_una_cifra",
     Conto2(Operazione::Prodotto, 2500, 4000, 10000),
     "2,5 x 4 = 10 ",
     Lato::Correzione,
     ModoDivisione::Estesa,
     {{false, -2, 2, 2}}},
    // 4,08 : 4: the dividend's three squares, the vertical line after them along the frame
    // and four rows of working, the line under the divisor as wide as the quotient 1,02; a
    // short rule under each product (4 and 8), none for the step that gives 0.
    {"div_estesa",
     Conto2(Operazione::Quoziente, 4080, 4000, 1020),
     "4,08 : 4 = 1,02 ",
     Lato::Correzione,
     ModoDivisione::Estesa,
     {{false, 0, 0, 2}, {false, 2, 2, 4}, {false, 3, 5, 1}, {true, 3, 4, 0}}},
    {"div_breve",
     Conto2(Operazione::Quoziente, 4080, 4000, 1020),
     "4,08 : 4 = 1,02 ",
     Lato::Correzione,
     ModoDivisione::Breve,
     {{false, 3, 5, 1}, {true, 3, 2, 0}}},
    {"div_scheda",
     Conto2(Operazione::Quoziente, 4080, 4000, 1020),
     "4,08 : 4 = 1,02 ",
     Lato::Scheda,
     ModoDivisione::Estesa,
     {{false, 3, 5, 1}, {true, 3, 4, 0}}},
    // 7,2 : 0,3 worked as 72 : 3: the frame under the top row, the divisor's zone as wide as
    // 0,3 on the worksheet.
    {"div_divisore_decimale",
     Conto2(Operazione::Quoziente, 7200, 300, 24000),
     "7,2 : 0,3 = 24 ",
     Lato::Correzione,
     ModoDivisione::Estesa,
     {{false, 0, 0, 2}, {false, 0, 1, 4}, {false, 2, 3, 1}, {true, 2, 4, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Esempi, RegoleDellaColonna, ::testing::ValuesIn(kRegole),
                         [](const ::testing::TestParamInfo<CasoRegole>& caso) {
                             return std::string(caso.param.nome);
                         });

// ------------------------------------------------------------ which exercises

TEST(SiScriveInColonna, SoloProdottiEQuozientiDaLavorare) {
    using schede::Operazione;
    struct Esame {
        const char* nome;
        Esercizio esercizio;
        bool moltiplica, divide;
    };
    Esercizio fattoreDaTrovare = Conto2(Operazione::Prodotto, 3500, 7000, 24500);
    fattoreDaTrovare.termini[1].daRiempire = true;
    fattoreDaTrovare.risultato.daRiempire = false;
    const Esame casi[] = {
        {"34,56 x 7", Conto2(Operazione::Prodotto, 34560, 7000, 241920), true, false},
        {"2,5 x 4", Conto2(Operazione::Prodotto, 2500, 4000, 10000), true, false},
        {"by 10: the comma moves", Conto2(Operazione::Prodotto, 3500, 10000, 35000), false, false},
        {"by 0,1", Conto2(Operazione::Prodotto, 3500, 100, 350), false, false},
        {"100 first", Conto2(Operazione::Prodotto, 100000, 7000, 700000), false, false},
        {"a factor to find", fattoreDaTrovare, false, false},
        {"a wrong product", Conto2(Operazione::Prodotto, 2500, 4000, 10001), false, false},
        {"a zero factor", Conto2(Operazione::Prodotto, 0, 4000, 0), false, false},
        {"7,2 : 0,3", Conto2(Operazione::Quoziente, 7200, 300, 24000), false, true},
        {"10 : 4, a dividend 10", Conto2(Operazione::Quoziente, 10000, 4000, 2500), false, true},
        {"by 100: the comma moves", Conto2(Operazione::Quoziente, 35000, 100000, 350), false,
         false},
        {"1 : 3 does not end", Conto2(Operazione::Quoziente, 1000, 3000, 333), false, false},
        {"a wrong quotient", Conto2(Operazione::Quoziente, 7200, 300, 25000), false, false},
        {"a sum", Conto2(Operazione::Somma, 7200, 300, 7500), false, false},
    };
    for (const Esame& c : casi) {
        EXPECT_EQ(pagine::SiMoltiplicaInColonna(c.esercizio), c.moltiplica) << c.nome;
        EXPECT_EQ(pagine::SiDivideInColonna(c.esercizio), c.divide) << c.nome;
    }
    // A sheet is written in column only when all its exercises are of one kind.
    Scheda mista = Di({casi[0].esercizio, casi[8].esercizio}, "34,56 x 7 = 241,92 ");
    EXPECT_FALSE(pagine::AdattaAllaColonna(mista));
    EXPECT_FALSE(pagine::DivisioniInColonna(mista));
    mista.esercizi = {casi[8].esercizio, casi[9].esercizio};
    EXPECT_TRUE(pagine::AdattaAllaColonna(mista));
    EXPECT_TRUE(pagine::DivisioniInColonna(mista));
}

}  // namespace
}  // namespace schede::test
