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
#include "engine/core/scrivi_esercizio.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/colonna.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/intestazione.h"
#include "tests/layout/quadretti.h"
#include "tests/support/banco.h"
#include "tests/support/testo_scheda.h"

namespace schede::pagine {
namespace {

// In millimetres, like the page sizes; the page test holds texts, grid lines and rules to it on
// all four sides of the paper.
constexpr double kMargineCarta = 10.0;

// Types above 8 of these two areas are not for columns. There is no lower bound because callers
// count types from 1.
bool SommeInColonna(std::string_view area, int tipo) {
    return (area == "addizioni" || area == "sottrazioni") && tipo <= 8;
}

// The answer expected from AdattaAllaColonna: the sums and differences above plus types 2 to 5 of
// multiplications and divisions. The page tests use the narrower SommeInColonna instead.
bool InColonnaPerArea(std::string_view area, int tipo) {
    return SommeInColonna(area, tipo) ||
           ((area == "moltiplicazioni" || area == "divisioni") && tipo >= 2 && tipo <= 5);
}

// ------------------------------------------------------------ the numbers from the values

TEST(NumeroDi, CifreDiUnValore) {
    // Thousandths in, digit strings out. Zeros at the end of the decimals go, those in front stay:
    // 93100 gives "93" and "1", 10 gives "0" and "01". A whole number has no decimals at all, and
    // a value below one keeps a single "0" before the comma.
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

// Values in these tests are whole thousandths, so no decimal literal is rounded: M(38500) is 38,5.
Decimale M(std::int64_t millesimi) { return Decimale::daMillesimi(millesimi); }

// Builds an exercise whose terms are given and whose result is the one thing to fill in. The
// result is taken as passed and not computed, so a caller must supply a consistent one. The enum
// is written schede::Operazione because plain Operazione in this namespace is the operation in
// columns that InColonna returns.
Esercizio Conto(schede::Operazione operazione, const std::vector<std::int64_t>& termini,
                std::int64_t risultato) {
    Esercizio e{operazione, {}, {M(risultato), {}, true}};
    for (const std::int64_t t : termini) e.termini.push_back(Termine{M(t)});
    return e;
}

// Each case goes through InColonna alone, without a sheet, so that one property at a time decides:
// the operation, the number of terms, the sign of the result, or which number is missing.
TEST(InColonna, SommeEDifferenzeDiNumeriDati) {
    using enum schede::Operazione;
    struct Caso {
        const char* nome;
        Esercizio esercizio;
        bool accettata;
    };
    Esercizio confronto = Conto(Confronto, {500, 450}, 0);
    confronto.relazioneDaRiempire = true;
    confronto.risultato.daRiempire = false;
    // 0,04 + 0,96 = 1 with the second addend left blank. The operation is a sum, yet it is
    // refused, because only the result may be missing.
    Esercizio addendoDaTrovare = Conto(Somma, {40, 960}, 1000);
    addendoDaTrovare.termini[1].daRiempire = true;
    addendoDaTrovare.risultato.daRiempire = false;
    // The same sum as an accepted one but for the flag: with nothing to fill in, it is refused.
    Esercizio risultatoDato = Conto(Somma, {1000, 1000}, 2000);
    risultatoDato.risultato.daRiempire = false;
    // Borders worth keeping: 0 - 0 is accepted, 5,2 - 12 = -6,8 is not. A sum may have three
    // addends, while a difference takes exactly one number away.
    const Caso casi[] = {
        {"addizione", Conto(Somma, {38500, 90400}, 128900), true},
        {"tre addendi", Conto(Somma, {559000, 10900, 8307000}, 8876900), true},
        {"sottrazione", Conto(Differenza, {30000, 9669}, 20331), true},
        {"differenza nulla", Conto(Differenza, {0, 0}, 0), true},
        {"differenza negativa", Conto(Differenza, {5200, 12000}, -6800), false},
        {"due sottraendi", Conto(Differenza, {9000, 1000, 2000}, 6000), false},
        {"un solo numero", Conto(Somma, {5000}, 5000), false},
        {"moltiplicazione", Conto(Prodotto, {1200, 10000}, 12000), false},
        {"divisione", Conto(Quoziente, {12000, 10000}, 1200), false},
        {"addendo da trovare", addendoDaTrovare, false},
        {"risultato già scritto", risultatoDato, false},
        {"confronto", confronto, false},
        {"numero scomposto", Conto(Composizione, {7000, 1000}, 71000), false},
    };
    for (const Caso& caso : casi) {
        const std::optional<Operazione> o = InColonna(caso.esercizio);
        ASSERT_EQ(o.has_value(), caso.accettata) << caso.nome;
        // A refused exercise has no operands or sign to compare.
        if (!o) continue;
        EXPECT_EQ(o->risultato, NumeroDi(caso.esercizio.risultato.valore)) << caso.nome;
        ASSERT_EQ(o->operandi.size(), caso.esercizio.termini.size()) << caso.nome;
        for (std::size_t i = 0; i < o->operandi.size(); ++i)
            EXPECT_EQ(o->operandi[i], NumeroDi(caso.esercizio.termini[i].valore)) << caso.nome;
        // The sign is kept as an ASCII character here; on the laid-out pages the minus is compared
        // with test::kMeno.
        EXPECT_EQ(o->segno, caso.esercizio.operazione == Somma ? '+' : '-') << caso.nome;
    }
}

// On many sheets of every kind: exactly the sums and differences of given numbers are
// accepted, and the digits the squares show are the numbers of the correction's text.
TEST(AdattaAllaColonna, EsattamenteITipiCheSiScrivonoInColonna) {
    // Two fixed seeds repeat the same sheets at each run, the clock's adds new ones. The trace
    // below prints the seed, so a failure found by the clock can be repeated by putting its number
    // here.
    const std::uint64_t semi[] = {1, 20261231, SemeDallOrologio()};
    for (const std::uint64_t seme : semi) {
        SCOPED_TRACE("seed " + std::to_string(seme));
        // One source serves all areas and types of a seed, so a sheet depends on all the draws
        // before it. Skipping an area or changing the count of sheets changes the later ones.
        SorgentePseudoCasuale caso(seme);
        for (const FinestraStampa& finestra : FinestreStampa()) {
            for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
                SCOPED_TRACE(std::string(finestra.area) + " tipo " + std::to_string(tipo));
                for (int n = 0; n < 8; ++n) {
                    const Scheda scheda = test::SchedaDa(finestra.generatori, caso, tipo, 25, 6);
                    // Checked for every type, the refused ones included, so a type wrongly
                    // accepted fails as much as one wrongly refused.
                    ASSERT_EQ(AdattaAllaColonna(scheda), InColonnaPerArea(finestra.area, tipo));
                    // Multiplications and divisions are checked for acceptance only; the
                    // comparison of digits below knows just "+" and "-".
                    if (!SommeInColonna(finestra.area, tipo)) continue;
                    for (const Esercizio& e : scheda.esercizi) {
                        const Operazione o = *InColonna(e);
                        // The first part holds the operands with their signs, the second the
                        // result; both are read back as text and compared with the operation.
                        const std::vector<Parte> parti = Parti(e);
                        const test::Cella cella{TestoScheda(e), TestoCorrezione(e)};
                        ASSERT_EQ(o.risultato.valore, test::LeggiNumero(parti[1].testo))
                            << cella.correzione;
                        // The result's digits are the answer's, without points.
                        std::string senzaPunti = parti[1].testo;
                        std::erase(senzaPunti, '.');
                        // The comma is added only when decimals exist, as in the text: 8.876,9
                        // without its point is "8876,9", made again from "8876" and "9", while 608
                        // stays "608".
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
                            // Stops before a surplus number in the text could index past the
                            // operands; the check after the loop catches the opposite case, an
                            // operand the text lacks.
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

// Every character (not byte) equally wide: 0,55 of the font height.
class MisuraFissa : public MisuraTesto {
  public:
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx; they are left out
    // of the count, so an accented letter is as wide as a digit. At 12 points each character takes
    // 0,55 * 12 = 6,6 points.
    double Larghezza(std::string_view testo, double punti) const override {
        const auto caratteri = std::count_if(testo.begin(), testo.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
        });
        return static_cast<double>(caratteri) * 0.55 * punti * kMmPerPunto;
    }
    AltezzeRiga Altezze() const override { return {0.9, 0.2, 0.05}; }
};

const std::set<std::string> kNomiPosti{"hk", "dak", "k", "h", "da", "u", "d", "c", "m", ","};

// True for one digit, comma or sign standing alone, the texts that must fit a square. The minus is
// compared as a whole string, apart from the one-byte test. A longer text such as "12" is not a
// glyph, which keeps the header out of the size checks.
bool UnGlifo(const Scritta& s) {
    return s.testo == test::kMeno || s.testo == "=" ||
           (s.testo.size() == 1 &&
            std::string_view("0123456789,+").find(s.testo[0]) != std::string_view::npos);
}

// Turns each text into a point for the reader: half its width to the right of its start and 0,36
// of the font height above its y. Texts are neither filtered nor reordered, so the header's come
// along too.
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
// room for a longer sum and the sign's square on the left included, and after it, with the
// empty square and the signs on the right.
int LarghezzaInQuadretti(const Scheda& scheda, bool segniADestra) {
    // The two sides are maximised separately over the whole sheet, since all its exercises share
    // one width: the longest whole part and the longest decimals may come from different
    // exercises.
    int sinistra = 0, destra = 0;
    for (const test::Cella& cella : test::CelleDi(scheda)) {
        // Measured on the correction's text and not on the laid-out page, so the expected width
        // does not depend on the layout being tested.
        std::istringstream in(cella.correzione);
        std::vector<std::string> parole;
        for (std::string p; in >> p;) parole.push_back(p);
        int intereOperandi = 0, intereRisultato = 0, decimali = 0;
        // Numbers and signs alternate, so the numbers stand at even places: in "559 + 10,9 + 8.307
        // = 8.876,9" they are words 0, 2, 4 and 6, and the last is the result.
        for (std::size_t i = 0; i < parole.size(); i += 2) {
            std::string n = parole[i];
            std::erase(n, '.');
            const std::size_t virgola = std::min(n.find(','), n.size());
            const int intere = static_cast<int>(virgola);
            // For "10,9" the comma is at 2, so 4 - 3 = 1 decimal. Without a comma virgola equals
            // the size, and the inner minimum keeps the difference at 0 instead of letting the
            // unsigned subtraction wrap.
            decimali =
                std::max(decimali, static_cast<int>(n.size() - std::min(n.size(), virgola + 1)));
            if (i + 1 == parole.size()) {
                intereRisultato = intere;
            } else {
                intereOperandi = std::max(intereOperandi, intere);
            }
        }
        const int somma = parole[1] == "+" ? 1 : 0;
        // A sum reserves one square more than its longest addend even when the result does not
        // need it. For 38,5 + 90,4 = 128,9 that is max(2 + 1, 3) = 3.
        const int cifre = std::max(intereOperandi + somma, intereRisultato);
        // Signs on the left cost one square, on the right two. The sum 38,5 + 90,4 = 128,9 thus
        // takes 4 + 1 = 5 squares with signs on the left and 3 + 3 = 6 on the right; the comma
        // takes none.
        sinistra = std::max(sinistra, cifre + (segniADestra ? 0 : 1));
        destra = std::max(destra, decimali + (segniADestra ? 2 : 0));
    }
    return sinistra + destra;
}

// One case of the page test: the sheet's rows and columns, the font's points, how many sheets go
// in one series, and the page choices.
struct Griglia {
    int righe;
    int colonne;
    int punti;
    int copie;
    // The test overwrites the points held in here with the field punti, so punti is the one that
    // counts.
    SceltePagina scelte = {};
    // Ends the test's name, so it may hold only letters, digits and underscores, and must differ
    // between cases with equal numbers.
    const char* nome = "predefinite";
};

// Passes the choices to the reader of the squares by position: the order must follow the fields of
// test::Regole, where three neighbouring booleans could be swapped without an error from the
// compiler.
test::Regole RegoleDi(const SceltePagina& scelte) {
    return {static_cast<double>(scelte.quadretto), scelte.segni == LatoSegni::Destra,
            scelte.nomiColonne, scelte.rigaRiporti, scelte.pareggia};
}

// In the table of cases the three booleans stand in this order: names of the columns, row for the
// carries, decimals evened with zeros.
SceltePagina Scelte(int punti, LatoSegni segni, int quadretto, bool nomi, bool riporti,
                    bool pareggia) {
    SceltePagina scelte(punti);
    scelte.segni = segni;
    scelte.quadretto = quadretto;
    scelte.nomiColonne = nomi;
    scelte.rigaRiporti = riporti;
    scelte.pareggia = pareggia;
    return scelte;
}

class Colonna : public ::testing::TestWithParam<Griglia> {};

// Lays out each type of sum and difference twice, as worksheet and as correction, reads the
// exercises back from the positions of the glyphs and compares them with the texts. Then the two
// sides are compared with each other, and last the sizes, margins, grid and rules are checked on
// the correction.
TEST_P(Colonna, OgniTipoSuiQuadretti) {
    const Griglia g = GetParam();
    SceltePagina scelte = g.scelte;
    scelte.punti = g.punti;
    const test::Regole regole = RegoleDi(scelte);
    const double kQuadretto = regole.lato;
    // Digits as large as the font on 5 mm squares, in proportion on the others.
    const double puntiCifre = std::min(g.punti * kQuadretto / 5, kQuadretto / kMmPerPunto);
    // Squares across the 180 mm left on A4: 36 of 5 mm, 45 of 4 mm, 18 of 10 mm. The small addend
    // keeps a quotient that rounds to just below a whole number from losing a square.
    const int quadrettiPerRiga = static_cast<int>((kLarghezzaA4 - 30) / kQuadretto + 1e-9);
    const MisuraFissa misura;
    // Seeded by the shape alone, so runs repeat, and cases of the same shape start from the same
    // draws whatever their choices: 25 by 6 gives 7256.
    SorgentePseudoCasuale caso(7000 + static_cast<std::uint64_t>(g.righe * 10 + g.colonne));
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            // The multiplications and divisions have a reader of their own
            // (tests/multiplications_divisions).
            if (!SommeInColonna(finestra.area, tipo)) continue;
            SCOPED_TRACE(std::string(finestra.area) + " tipo " + std::to_string(tipo));
            std::vector<Scheda> serie;
            for (int k = 0; k < g.copie; ++k)
                serie.push_back(
                    test::SchedaDa(finestra.generatori, caso, tipo, g.righe, g.colonne));
            // Both sides come from the same series, which is what allows the comparison line by
            // line and text by text further down.
            const Pagine fogli = ImpaginaColonna(serie, Lato::Scheda, scelte, misura);
            const Pagine risposte = ImpaginaColonna(serie, Lato::Correzione, scelte, misura);

            // Every exercise in order, sheet after sheet, each sheet from a new page.
            const std::vector<test::EsercizioLetto> letti =
                test::Esercizi(Glifi(fogli, misura), regole);
            const std::vector<test::EsercizioLetto> corretti =
                test::Esercizi(Glifi(risposte, misura), regole);
            // Runs on across the sheets of the series, because the reader returns one list for all
            // of them.
            std::size_t n = 0;
            // Starts below page 0, so the first sheet may begin there, while each later one must
            // begin after the last page of the sheet before.
            int ultimaPagina = -1;
            for (const Scheda& scheda : serie) {
                const std::vector<test::Cella> celle = test::CelleDi(scheda);
                ASSERT_LE(n + celle.size(), letti.size());
                ASSERT_LE(n + celle.size(), corretti.size());
                EXPECT_GT(letti[n].pagina, ultimaPagina);
                const int larghezza = LarghezzaInQuadretti(scheda, regole.segniADestra);
                // Exercises in a row have an empty square between them: k of them need k *
                // larghezza + k - 1 squares, hence the two added ones. With 36 squares and a width
                // of 6, 37 / 7 gives 5, taking 34 squares; a sixth would need 41. Even an exercise
                // too wide for that still gets a row.
                const int perRiga =
                    std::max(1, std::min(g.colonne, (quadrettiPerRiga + 1) / (larghezza + 1)));
                for (std::size_t i = 0; i < celle.size(); ++i, ++n) {
                    const test::Cella& cella = celle[i];
                    // An empty string means the exercise read agrees with the text. The flag tells
                    // the reader's comparison whether the results must be there: not on the
                    // worksheet, but on the correction.
                    ASSERT_EQ(test::Confronta(letti[n], cella, false, regole, 1e-6), "");
                    ASSERT_EQ(test::Confronta(corretti[n], cella, true, regole, 1e-6), "");
                    // The chosen number per row, or as many as fit; the same columns on
                    // every row of a page, units digits in one vertical.
                    const std::size_t inRiga = i % static_cast<std::size_t>(perRiga);
                    const double y = letti[n].righe.back().front().y;
                    if (inRiga > 0) {
                        EXPECT_EQ(letti[n].righe.back().front().y,
                                  letti[n - 1].righe.back().front().y)
                            << cella.correzione;
                    } else if (i > 0) {
                        // The first exercise of a row goes below the row before it, or to a later
                        // page, where y starts again from the top.
                        EXPECT_TRUE(letti[n].pagina > letti[n - 1].pagina ||
                                    y > letti[n - 1].righe.back().front().y);
                    }
                    const auto sopra = static_cast<std::size_t>(perRiga);
                    // Only an exercise directly above on the same page is compared; after a page
                    // break there is none.
                    if (i >= sopra && letti[n - sopra].pagina == letti[n].pagina) {
                        EXPECT_NEAR(test::XUnita(letti[n], regole),
                                    test::XUnita(letti[n - sopra], regole), 1e-9);
                    }
                }
                // n already points past this sheet, so its last exercise is n - 1.
                ultimaPagina = letti[n - 1].pagina;
            }
            EXPECT_EQ(n, letti.size());
            EXPECT_EQ(n, corretti.size());

            // The twin: the same pages, lines and texts, the results aside.
            EXPECT_EQ(fogli.quante, risposte.quante);
            // Pages count from 0, so this also says that the last page holds an exercise: no empty
            // page at the end.
            EXPECT_EQ(fogli.quante, ultimaPagina + 1);
            // As the lines are the same on both sides, the checks of grid and rules below need to
            // look only at the correction.
            ASSERT_EQ(fogli.linee.size(), risposte.linee.size());
            for (std::size_t i = 0; i < fogli.linee.size(); ++i) {
                const Linea &a = fogli.linee[i], &b = risposte.linee[i];
                EXPECT_EQ(std::tie(a.pagina, a.x1, a.y1, a.x2, a.y2, a.spessore, a.colore),
                          std::tie(b.pagina, b.x1, b.y1, b.x2, b.y2, b.spessore, b.colore));
            }
            // Keyed by exact doubles: a lookup succeeds because both sides are computed by the
            // same sum in Glifi and the reader hands the positions on unchanged. A tolerance would
            // need another container.
            std::set<std::tuple<int, double, double, std::string>> risultati;
            for (const test::EsercizioLetto& e : corretti)
                for (const test::Glifo& gl : e.righe.back())
                    risultati.emplace(e.pagina, gl.x, gl.y, gl.testo);
            // The zeros that even the decimals, with their commas, are the correction's own.
            std::set<std::tuple<int, double, double>> fissi;
            for (const Scritta& s : fogli.scritte) {
                // A page model with this one text, to get its centre by the very same calculation
                // as the glyphs read above.
                const test::Glifo gl = Glifi(Pagine{1, {}, {s}}, misura).front();
                fissi.emplace(s.pagina, gl.x, gl.y);
            }
            std::vector<const Scritta*> resto;
            for (const Scritta& s : risposte.scritte) {
                const test::Glifo gl = Glifi(Pagine{1, {}, {s}}, misura).front();
                // A zero or comma counts as added only where the worksheet has nothing. In 559 +
                // 10,9 the first number may become 559,0 in the correction, with a comma and a
                // zero more, while the zero of 10 stands on both sides and must stay in the
                // comparison.
                const bool pareggio = scelte.pareggia && (s.testo == "0" || s.testo == ",") &&
                                      !fissi.contains({s.pagina, gl.x, gl.y});
                if (!risultati.contains({s.pagina, gl.x, gl.y, s.testo}) && !pareggio)
                    resto.push_back(&s);
            }
            // Takes away the results and the added zeros, after which the correction must have the
            // worksheet's texts in the same number and order; the loop below relies on equal
            // sizes.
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
                // The order of the branches matters: UnGlifo accepts a comma too, and would demand
                // the full size of the digits from it.
                if (s.testo == ",") {
                    // A number's comma, or the smaller one among the places' names.
                    EXPECT_LT(s.punti, puntiCifre);
                    EXPECT_TRUE(s.punti >= 0.7 * puntiCifre || scelte.nomiColonne);
                } else if (UnGlifo(s)) {
                    EXPECT_NEAR(s.punti, puntiCifre, 1e-9) << s.testo;
                    EXPECT_LE(em, kQuadretto);
                    EXPECT_LE(w, kQuadretto);
                } else if (scelte.nomiColonne && kNomiPosti.contains(s.testo)) {
                    // A place's name: smaller than the digits, within its square.
                    EXPECT_LE(w, kQuadretto) << s.testo;
                    EXPECT_LE(s.punti, 0.6 * puntiCifre) << s.testo;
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
                // Grid lines run on across many squares; drawing each square's sides by itself
                // would go far beyond this count.
                EXPECT_LT(grigie[p].size(), 120u);
                // Sets sort the positions and merge lines at the same one. A line with equal x at
                // both ends is vertical and gives its x, the others give their y.
                std::set<double> xs, ys;
                for (const Linea* l : grigie[p]) {
                    EXPECT_NE(l->colore, 0u);
                    EXPECT_LE(l->spessore, 0.2);
                    (l->x1 == l->x2 ? xs : ys).insert(l->x1 == l->x2 ? l->x1 : l->y1);
                }
                // The loops below take the second position straight away, so they need at least
                // two; a page without a grid stops here.
                ASSERT_GE(xs.size(), 2u);
                ASSERT_GE(ys.size(), 2u);
                // Tests neighbours, so a missing line shows as a gap of two squares and a doubled
                // line slightly off its place as a gap near zero.
                for (auto a = xs.begin(), b = std::next(a); b != xs.end(); ++a, ++b)
                    EXPECT_NEAR(*b - *a, kQuadretto, 1e-9);
                for (auto a = ys.begin(), b = std::next(a); b != ys.end(); ++a, ++b)
                    EXPECT_NEAR(*b - *a, kQuadretto, 1e-9);
                for (const Linea* l : nere[p]) {
                    EXPECT_EQ(l->y1, l->y2);
                    // Exact equality is meant: the rule must take its y from the grid's own line,
                    // not from a sum that may round differently.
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
                    // Glyphs are read at the middle of their squares, so the lower side lies half
                    // a square below: 2,5 mm on 5 mm squares.
                    const double yRiga = ultimo.front().y + kQuadretto / 2;
                    double destra = 0, sinistra = 1e9;
                    for (const auto& riga : e.righe) {
                        for (const test::Glifo& gl : riga) {
                            // A sign on the right does not lengthen the rule required, but one on
                            // the left does, since the rule must start from its square.
                            if (gl.testo == "=" || gl.testo == "+" || gl.testo == test::kMeno) {
                                if (!regole.segniADestra) sinistra = std::min(sinistra, gl.x);
                                continue;
                            }
                            destra = std::max(destra, gl.x);
                            sinistra = std::min(sinistra, gl.x);
                        }
                    }
                    // The rule must cover the squares of the outermost glyphs, half a square
                    // beyond their centres, and may be longer. The limit of 15 squares keeps one
                    // long line across the whole row from passing as the rule of each exercise.
                    const bool trovata =
                        std::any_of(nere[p].begin(), nere[p].end(), [&](const Linea* l) {
                            return std::abs(l->y1 - yRiga) < 1e-9 &&
                                   l->x1 <= sinistra - kQuadretto / 2 + 1e-9 &&
                                   l->x2 >= destra + kQuadretto / 2 - 1e-9 &&
                                   l->x2 - l->x1 < 15 * kQuadretto;
                        });
                    EXPECT_TRUE(trovata) << "no rule under " << ultimo.front().testo;
                }
                // With a rule found for each exercise, equal counts leave no room for a stray
                // black line.
                EXPECT_EQ(nere[p].size(),
                          static_cast<std::size_t>(std::count_if(
                              corretti.begin(), corretti.end(),
                              [p](const test::EsercizioLetto& e) { return e.pagina == p; })));
            }
        }
    }
}

constexpr auto kDestra = LatoSegni::Destra;
constexpr auto kSinistra = LatoSegni::Sinistra;

// The first five cases keep the default choices and vary the shape, font and number of sheets; the
// others combine squares of 4, 5 and 10 mm with the side of the signs and the optional rows and
// zeros.
INSTANTIATE_TEST_SUITE_P(
    Griglie, Colonna,
    ::testing::Values(
        Griglia{25, 6, 12, 1}, Griglia{5, 2, 10, 3}, Griglia{10, 4, 14, 2}, Griglia{3, 1, 12, 1},
        Griglia{20, 3, 10, 1},
        Griglia{25, 6, 12, 1, Scelte(12, kSinistra, 5, false, false, false), "sinistra"},
        Griglia{10, 4, 14, 2, Scelte(14, kSinistra, 5, true, true, true), "sinistra_tutto"},
        Griglia{25, 6, 12, 1, Scelte(12, kDestra, 4, true, true, false), "4mm_nomi"},
        Griglia{25, 6, 10, 2, Scelte(10, kSinistra, 4, false, true, true), "4mm_pareggia"},
        Griglia{10, 6, 12, 1, Scelte(12, kDestra, 10, false, true, false), "10mm"},
        Griglia{5, 3, 14, 2, Scelte(14, kDestra, 10, true, false, true), "10mm_nomi_pareggia"},
        Griglia{20, 3, 12, 1, Scelte(12, kDestra, 5, true, false, false), "nomi_senza_riporti"},
        Griglia{25, 4, 12, 1, Scelte(12, kDestra, 5, false, true, true), "pareggia"}),
    [](const ::testing::TestParamInfo<Griglia>& caso) {
        // Gives names such as 25x6_12pt_1_sinistra. GoogleTest needs them unique, so two cases
        // alike in shape, points and copies must differ in nome.
        const Griglia& g = caso.param;
        return std::to_string(g.righe) + "x" + std::to_string(g.colonne) + "_" +
               std::to_string(g.punti) + "pt_" + std::to_string(g.copie) + "_" + g.nome;
    });

TEST(ImpaginaColonna, RifiutaLeSchedeCheNonSiScrivonoInColonna) {
    SorgentePseudoCasuale caso(3);
    const MisuraFissa misura;
    const Scheda divisioni = test::SchedaDa(TrovaFinestra("divisioni")->generatori, caso, 1, 3, 2);
    const Scheda addizioni = test::SchedaDa(TrovaFinestra("addizioni")->generatori, caso, 5, 3, 2);
    // The first sheet alone would be accepted; one unsuitable sheet later in the series is enough
    // to refuse the whole.
    const std::vector<Scheda> serie{addizioni, divisioni};
    EXPECT_THROW(ImpaginaColonna(serie, Lato::Scheda, 12, misura), std::invalid_argument);
    // A sheet without exercises is refused too, although it holds nothing that could not be
    // written in columns.
    EXPECT_FALSE(AdattaAllaColonna(Scheda{}));
}

}  // namespace
}  // namespace schede::pagine
