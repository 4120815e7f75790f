// SPDX-License-Identifier: GPL-3.0-or-later

// schede-cli --impaginazione colonna for the multiplications and divisions: both PDF files
// read back with pdftotext -bbox and checked by the independent reader, sheet by sheet of a
// set, in every size and both ways of the division; the two files twins.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/colonna.h"
#include "engine/layout/quadretti.h"
#include "tests/multiplications_divisions/lettura_colonna.h"
#include "tests/support/lancia.h"
#include "tests/support/leggi_pdf.h"
#include "tests/support/testo_scheda.h"
#include "tools/cli/riga_di_comando.h"

namespace schede::test {
namespace {

// Runs the command line and judges what it wrote from outside, through the words pdftotext finds
// on the pages. For the column layout each case is launched twice with the same seed, once for the
// PDF files and once for the text with its answers, and the exercises read from that text tell the
// independent reader what to look for among the glyphs. The glyphs are grouped by sheet and
// measured in mm, which also serves the checks on where the multiplication's sign stands. The
// remaining tests compare the refusals of --divisione word for word, and read the other two
// layouts as running text with regular expressions.
constexpr double kMmPerPunto = 25.4 / 72.0;
constexpr double kLato = pagine::kLatoQuadretto;  // mm
constexpr double kTolleranza = 0.1;               // mm: the boxes come from the font's own metrics

// The glyphs of each sheet of a set: a sheet's pages run from its "Scheda k di N" to the next.
std::vector<std::vector<Glifo>> GlifiDelleSchede(const QString& percorso, int schede) {
    // The outer index is the page in the whole file and the inner one the word on that page; both
    // orders are kept in the result.
    const auto pagine = ParoleDi(ContenutoDi(percorso));
    std::vector<std::vector<Glifo>> perScheda;
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        const auto& parole = pagine[p];
        // The first page opens a sheet whatever it holds, so perScheda.back() below has an entry
        // to fill even when no heading is found.
        bool prima = p == 0;
        // With a single sheet no heading is looked for and all pages land in one entry. The bound
        // adds to i instead of subtracting from size(), which is unsigned and would wrap round on
        // a page of fewer than three words.
        for (std::size_t i = 0; schede > 1 && i + 3 < parole.size(); ++i)
            prima = prima || (parole[i].testo == "Scheda" && parole[i + 2].testo == "di");
        if (prima) perScheda.emplace_back();
        for (const ParolaStampata& w : parole) {
            // A glyph is placed at the centre of its box: from 72 to 144 points the centre is 108,
            // that is 38.1 mm. The page number counts through the whole file and does not restart
            // at each sheet, so worksheet and correction can be compared page by page.
            perScheda.back().push_back(Glifo{static_cast<int>(p),
                                             (w.xMin + w.xMax) / 2 * kMmPerPunto,
                                             (w.yMin + w.yMax) / 2 * kMmPerPunto, w.testo});
        }
    }
    return perScheda;
}

// Sizes and options stay strings because they go to the command line as they are; the counts are
// turned into numbers only where the check needs them. An empty divisione leaves the option out
// altogether.
struct Caso {
    std::string area;
    int tipo;
    std::string righe, colonne, carattere, schede, divisione;
};

// googletest finds this by its name and argument types and uses it to print the parameter in place
// of its raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.area << c.tipo; }

class MoltiplicazioniDivisioniPdf : public ::testing::TestWithParam<Caso> {};

// It returns void because the ASSERT macros leave the function with a bare return. They end only
// this function, so the caller has to ask HasFatalFailure before going on.
void LeggiIlPdf(const Caso& c, const std::string& seme, const QTemporaryDir& cartella) {
    const bool divisione = c.area == "divisioni";
    // Both launches share these arguments, seed included: the text can stand for the content of
    // the PDF only while area, kind, sizes and seed are the same in the two.
    std::vector<std::string> base{"--area",   c.area,   "--tipo",    std::to_string(c.tipo),
                                  "--righe",  c.righe,  "--colonne", c.colonne,
                                  "--schede", c.schede, "--seme",    seme};
    const QString nome = QDir(cartella.path()).filePath("classe.pdf");
    auto conPdf = base;
    conPdf.insert(conPdf.end(), {"--pdf", nome.toStdString(), "--impaginazione", "colonna",
                                 "--carattere", c.carattere});
    if (!c.divisione.empty()) conPdf.insert(conPdf.end(), {"--divisione", c.divisione});
    const EsitoCli esito = LanciaCli(conPdf);
    ASSERT_EQ(esito.codice, cli::kUscitaRiuscita) << esito.errori;
    // Added after conPdf was copied from base, so only the text launch gets it.
    base.push_back("--correzione");
    const EsitoCli testi = LanciaCli(base);
    ASSERT_EQ(testi.codice, cli::kUscitaRiuscita) << testi.errori;

    std::vector<std::string> correzioni;
    // Cuts the text at its form feeds. A missing one gives npos, which min brings back to the end
    // of the text: "A\fB" gives "A" with fine 1, then "B" with fine 3, and inizio 4 ends the loop.
    // A form feed at the very end would add an empty piece and fail the count below.
    for (std::size_t inizio = 0; inizio <= testi.uscita.size();) {
        const std::size_t fine = std::min(testi.uscita.find('\f', inizio), testi.uscita.size());
        correzioni.push_back(testi.uscita.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    const int schede = std::stoi(c.schede);
    ASSERT_EQ(correzioni.size(), static_cast<std::size_t>(schede));
    const auto fogli = GlifiDelleSchede(nome, schede);
    const auto risposte =
        GlifiDelleSchede(QDir(cartella.path()).filePath("classe-correzione.pdf"), schede);
    // These two counts must hold before the loop, which indexes fogli and risposte with the index
    // of correzioni.
    ASSERT_EQ(fogli.size(), correzioni.size());
    ASSERT_EQ(risposte.size(), correzioni.size());
    for (std::size_t k = 0; k < correzioni.size(); ++k) {
        const std::vector<Conto> conti = ContiDelTesto(correzioni[k], divisione ? ':' : 'x');
        // A sheet of 25 rows by 6 columns must list 150 exercises, so an exercise the text reader
        // missed fails here and not as a confusing mismatch of glyphs.
        ASSERT_EQ(conti.size(),
                  static_cast<std::size_t>(std::stoi(c.righe) * std::stoi(c.colonne)));
        // False both for "estesa" and for no option at all, so a division launched without
        // --divisione is read as written in the extended way.
        const bool breve = c.divisione == "breve";
        // The third argument is false for the worksheet and true for the correction; the exercises
        // expected are the same list for both.
        const Lettura f = divisione
                              ? LeggiDivisioni(fogli[k], conti, false, breve, kTolleranza, kLato)
                              : LeggiMoltiplicazioni(fogli[k], conti, false, kTolleranza, kLato);
        const Lettura r = divisione
                              ? LeggiDivisioni(risposte[k], conti, true, breve, kTolleranza, kLato)
                              : LeggiMoltiplicazioni(risposte[k], conti, true, kTolleranza, kLato);
        // An empty errore means the reader found nothing wrong. It is checked before the cells,
        // and the sheet's text goes into the message so that a failure can be compared with what
        // was expected.
        ASSERT_EQ(f.errore, "") << "worksheet " << k + 1 << "\n" << correzioni[k];
        ASSERT_EQ(r.errore, "") << "correction " << k + 1 << "\n" << correzioni[k];
        ASSERT_EQ(f.celle.size(), conti.size());
        ASSERT_EQ(r.celle.size(), conti.size());
        // The twins: exercise i must stand on the same page, in the same column and at the same
        // height in both files, within a tenth of a millimetre. These are EXPECTs, so all the
        // cells out of place are listed at once.
        for (std::size_t i = 0; i < conti.size(); ++i) {
            EXPECT_EQ(f.celle[i].pagina, r.celle[i].pagina) << i;
            EXPECT_EQ(f.celle[i].colonna, r.celle[i].colonna) << i;
            EXPECT_NEAR(f.celle[i].y, r.celle[i].y, kTolleranza) << i;
        }
    }
}

// One seed; SCHEDE_SEMI_COLONNA_PDF=N reads N more in a long check.
TEST_P(MoltiplicazioniDivisioniPdf, LettaDalPdf) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    // Unset gives no further seeds. When set it has to start with a number, since std::stoi throws
    // otherwise; with 2 the seeds read are 2027, 2028 and 2029.
    const char* altri = std::getenv("SCHEDE_SEMI_COLONNA_PDF");
    const int semi = 1 + (altri != nullptr ? std::stoi(altri) : 0);
    // Without the HasFatalFailure test a failed ASSERT inside LeggiIlPdf would only end that call,
    // and the next seed would write over the files.
    for (int k = 0; k < semi && !HasFatalFailure(); ++k) {
        const std::string seme = std::to_string(2027 + k);
        SCOPED_TRACE("seme " + seme);
        LeggiIlPdf(GetParam(), seme, cartella);
    }
}

// Fourteen cases: three for each of the four kinds, then two in the large size. Only the sets of
// two or three sheets exercise the cut at the form feeds and the search for the headings.
std::vector<Caso> Casi() {
    std::vector<Caso> casi;
    for (int tipo = 2; tipo <= 5; ++tipo) {
        casi.push_back({"moltiplicazioni", tipo, "25", "6", "medio", "1", ""});
        casi.push_back({"divisioni", tipo, "25", "6", "medio", "1", ""});
        casi.push_back({"divisioni", tipo, "10", "3", "piccolo", "2", "breve"});
    }
    casi.push_back({"moltiplicazioni", 3, "5", "4", "grande", "3", ""});
    casi.push_back({"divisioni", 5, "3", "1", "grande", "2", "estesa"});
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Tipi, MoltiplicazioniDivisioniPdf, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& caso) {
                             const Caso& c = caso.param;
                             // Gives names such as divisioni2_10x3_piccolo_2_breve. They must
                             // differ from case to case, so a new case that repeats all these
                             // fields will clash.
                             return c.area + std::to_string(c.tipo) + "_" + c.righe + "x" +
                                    c.colonne + "_" + c.carattere + "_" + c.schede +
                                    (c.divisione.empty() ? "" : "_" + c.divisione);
                         });

// --segni and the multiplication's "x": right of the first factor with an empty square
// between (destra, the Italian way), or left of the second factor as the sums' signs go
// (sinistra), never over the first one's digits; on both files, once per exercise.
struct SegnoX {
    int tipo;
    // Chooses both the value given to --segni and which of the two checks is applied to each sign.
    bool aSinistra;
};

class SegnoDellaMoltiplicazione : public ::testing::TestWithParam<SegnoX> {};

TEST_P(SegnoDellaMoltiplicazione, DoveLeSceltePongonoLaX) {
    const SegnoX& c = GetParam();
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString nome = QDir(cartella.path()).filePath("segni.pdf");
    const EsitoCli esito =
        LanciaCli({"--area", "moltiplicazioni", "--tipo", std::to_string(c.tipo), "--righe", "10",
                   "--colonne", "3", "--seme", "31", "--pdf", nome.toStdString(), "--impaginazione",
                   "colonna", "--segni", c.aSinistra ? "sinistra" : "destra"});
    ASSERT_EQ(esito.codice, cli::kUscitaRiuscita) << esito.errori;
    for (const QString& file : {nome, QDir(cartella.path()).filePath("segni-correzione.pdf")}) {
        SCOPED_TRACE(file.toStdString());
        // One sheet, so all the pages are in the first entry. It is copied into glifi, because the
        // vector it comes from is gone at the end of this statement.
        const std::vector<Glifo> glifi = GlifiDelleSchede(file, 1).front();
        // Only words of a single digit count, which leaves out numbers printed as one word, in a
        // heading for instance.
        const auto cifra = [](const Glifo& g) {
            return g.testo.size() == 1 && g.testo[0] >= '0' && g.testo[0] <= '9';
        };
        // The digits on the row `righe` squares below the sign's, right of it (or left).
        const auto sullaRiga = [&](const Glifo& x, int righe) {
            // Distances are in squares from the sign: 2 is two squares to its right, -2 two to its
            // left. Heights grow downwards, so a negative `righe` looks above the sign.
            std::vector<double> colonne;
            for (const Glifo& g : glifi) {
                if (g.pagina == x.pagina && cifra(g) &&
                    std::abs(g.y - (x.y + righe * kLato)) < kTolleranza)
                    colonne.push_back((g.x - x.x) / kLato);
            }
            // The glyphs come in the order of the file, while the walk along the second factor
            // needs them from left to right.
            std::sort(colonne.begin(), colonne.end());
            return colonne;
        };
        int segni = 0;
        for (const Glifo& x : glifi) {
            if (x.testo != "x") continue;
            ++segni;
            if (!c.aSinistra) {
                // The factors' last digits two squares left of it, on its row and the next.
                for (const int r : {0, 1}) {
                    const auto colonne = sullaRiga(x, r);
                    // The sign is at 0 and the last digit at -2, so the square at -1 is the one
                    // left between them. Row 0 is the first factor and row 1 the second, which
                    // must end in the same square.
                    EXPECT_NE(std::find_if(colonne.begin(), colonne.end(),
                                           [](double k) { return std::abs(k + 2) < 0.05; }),
                              colonne.end())
                        << "row " << r << " of the x at " << x.x;
                }
                // What follows holds only for the sign on the left, where the x shares its row
                // with the second factor.
                continue;
            }
            // Its own row: the second factor, its digits one square after another.
            const auto seconda = sullaRiga(x, 0);
            // The row runs across all the exercises side by side, so digits to the left of the
            // sign belong to a neighbour and are skipped.
            const auto primoADestra =
                std::find_if(seconda.begin(), seconda.end(), [](double k) { return k > 0.5; });
            ASSERT_NE(primoADestra, seconda.end()) << "no second factor right of the x";
            double ultima = *primoADestra;
            // Moves on while the next digit is at most one square away: from 1, 2, 3, 7 it stops
            // at 3, since 7 is already the next exercise.
            for (auto k = primoADestra + 1; k != seconda.end() && *k - ultima < 1.05; ++k)
                ultima = *k;
            // The row above: the first factor, ending in the same square, none over the x.
            const auto prima = sullaRiga(x, -1);
            EXPECT_NE(std::find_if(prima.begin(), prima.end(),
                                   [&](double k) { return std::abs(k - ultima) < 0.05; }),
                      prima.end())
                << "the factors do not end in one square, x at " << x.x;
            for (const double k : prima) {
                EXPECT_FALSE(k > -0.5 && k < 0.5) << "a digit over the x at " << x.x;
            }
            // No sign on the first factor's row.
            for (const Glifo& g : glifi) {
                // The strip searched ends half a square after the last digit, so the signs of the
                // exercises further right do not count. `ultima` is in squares and is brought back
                // to mm before it is compared with g.x.
                EXPECT_FALSE(g.testo == "x" && g.pagina == x.pagina &&
                             std::abs(g.y - (x.y - kLato)) < kTolleranza && g.x > x.x &&
                             g.x <= x.x + (ultima + 0.5) * kLato)
                    << "an x on the first factor's row";
            }
        }
        // Ten rows by three columns, counted over all the pages. It also keeps the test from
        // passing when no sign is found and the loop checks nothing.
        EXPECT_EQ(segni, 30) << "one x per exercise";
    }
}

// Kinds 2 and 5 are tried both ways, kinds 3 and 4 only with the sign on the left.
INSTANTIATE_TEST_SUITE_P(Tipi, SegnoDellaMoltiplicazione,
                         ::testing::Values(SegnoX{2, false}, SegnoX{2, true}, SegnoX{3, true},
                                           SegnoX{4, true}, SegnoX{5, false}, SegnoX{5, true}),
                         [](const ::testing::TestParamInfo<SegnoX>& caso) {
                             return "tipo" + std::to_string(caso.param.tipo) +
                                    (caso.param.aSinistra ? "_sinistra" : "_destra");
                         });

// --divisione only where a division is written in column; told in Italian, nothing written.
TEST(OpzioneDivisione, RifiutataDoveNonVale) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const std::string nome = QDir(cartella.path()).filePath("no.pdf").toStdString();
    // Ends the refusals that depend on the options alone; those that depend on the kind of
    // exercise close with a plain line end.
    const std::string perAiuto = "\nPer l'aiuto: schede-cli --help\n";
    struct Rifiuto {
        const char* nome;
        std::vector<std::string> argomenti;
        std::string errore;
    };
    // Area, kind and seed come first, then the options under test. The defaults are a division of
    // kind 2, which can be written in column, so the cases that keep them are refused for their
    // options.
    const auto con = [&](std::vector<std::string> altri, const char* area = "divisioni",
                         const char* tipo = "2") {
        std::vector<std::string> a{"--area", area, "--tipo", tipo, "--seme", "1"};
        a.insert(a.end(), altri.begin(), altri.end());
        return a;
    };
    const Rifiuto casi[] = {
        {"without --pdf", con({"--divisione", "breve"}),
         "schede-cli: l'opzione --divisione vale solo con --pdf: dice come scrivere i file PDF" +
             perAiuto},
        {"in tabella", con({"--pdf", nome, "--impaginazione", "tabella", "--divisione", "breve"}),
         "schede-cli: l'opzione --divisione vale solo con --impaginazione colonna: dice come "
         "scrivere le divisioni in colonna" +
             perAiuto},
        {"no layout asked", con({"--pdf", nome, "--divisione", "estesa"}),
         "schede-cli: l'opzione --divisione vale solo con --impaginazione colonna: dice come "
         "scrivere le divisioni in colonna" +
             perAiuto},
        {"a bad way", con({"--pdf", nome, "--impaginazione", "colonna", "--divisione", "corta"}),
         "schede-cli: la divisione può essere estesa o breve, non corta" + perAiuto},
        {"multiplications",
         con({"--pdf", nome, "--impaginazione", "colonna", "--divisione", "breve"},
             "moltiplicazioni", "3"),
         "schede-cli: l'opzione --divisione vale solo per le divisioni dal tipo 2 al 5: gli "
         "esercizi di questa scheda non sono divisioni in colonna\n"},
        {"additions",
         con({"--pdf", nome, "--impaginazione", "colonna", "--divisione", "estesa"}, "addizioni",
             "1"),
         "schede-cli: l'opzione --divisione vale solo per le divisioni dal tipo 2 al 5: gli "
         "esercizi di questa scheda non sono divisioni in colonna\n"},
        {"divisions by 10, 100, 1000",
         con({"--pdf", nome, "--impaginazione", "colonna", "--divisione", "breve"}, "divisioni",
             "1"),
         "schede-cli: " + std::string(pagine::kColonnaNonAdatta) + "\n"},
    };
    // All the cases share one folder and one file name: a PDF written by one of them would also
    // fail those after it, so the first failure is the one to look at.
    for (const Rifiuto& c : casi) {
        const EsitoCli esito = LanciaCli(c.argomenti);
        EXPECT_EQ(esito.codice, cli::kUscitaUsoErrato) << c.nome;
        EXPECT_EQ(esito.errori, c.errore) << c.nome;
        EXPECT_TRUE(esito.uscita.empty()) << c.nome;
        EXPECT_FALSE(QDir(cartella.path()).exists("no.pdf")) << c.nome;
        EXPECT_FALSE(QDir(cartella.path()).exists("no-correzione.pdf")) << c.nome;
    }
}

// "in tabella" and "come la stampa": every exercise of both files found in their text, the
// worksheet's with its blank, the correction's answer right by exact arithmetic.
TEST(MoltiplicazioniDivisioniInRiga, LetteDalPdfConRisposteEsatte) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    for (const char* area : {"moltiplicazioni", "divisioni"}) {
        const char segno = std::string_view(area) == "divisioni" ? ':' : 'x';
        // In tabella the product's sign is the printed times sign, elsewhere an x.
        const std::string operatore = segno == 'x' ? "(?:x|\u00d7)" : ":";
        // The operator's group does not capture, so the operands stay groups 1 and 2 and the
        // result group 3 for both signs. The times sign takes more than one byte in UTF-8, hence
        // an alternative and not a set of characters, which would match a single byte.
        const std::regex corretto(R"(([0-9.,]+) )" + operatore + R"( ([0-9.,]+) = ([0-9.,]+))");
        const std::regex vuoto(R"(([0-9.,]+) )" + operatore + R"( ([0-9.,]+) = _+)");
        for (int tipo = 2; tipo <= 5; ++tipo) {
            for (const char* impaginazione : {"tabella", "stampa"}) {
                SCOPED_TRACE(std::string(area) + " " + std::to_string(tipo) + " " + impaginazione);
                const QString nome = QDir(cartella.path()).filePath("riga.pdf");
                const EsitoCli esito = LanciaCli(
                    {"--area", area, "--tipo", std::to_string(tipo), "--righe", "15", "--colonne",
                     "4", "--schede", "2", "--seme", std::to_string(100 + tipo), "--pdf",
                     nome.toStdString(), "--impaginazione", impaginazione});
                ASSERT_EQ(esito.codice, cli::kUscitaRiuscita) << esito.errori;
                // A line the direct print wraps goes on on the next: the lines joined.
                const auto unite = [](const QString& percorso) {
                    std::string testo;
                    // The space put after each line stands for the one lost at the break, so an
                    // exercise split there still fits the single spaces of the patterns.
                    for (const std::string& riga : RigheDelPdf(percorso)) testo += riga + " ";
                    return testo;
                };
                // Both texts are kept in named strings because the regex iterators point into them
                // while the loops run.
                const std::string fogli = unite(nome);
                const std::string risposte =
                    unite(QDir(cartella.path()).filePath("riga-correzione.pdf"));
                std::vector<std::pair<Decimale, Decimale>> chiesti;
                for (auto m = std::sregex_iterator(fogli.begin(), fogli.end(), vuoto);
                     m != std::sregex_iterator(); ++m)
                    chiesti.emplace_back(LeggiNumero((*m)[1].str()), LeggiNumero((*m)[2].str()));
                std::size_t n = 0;
                for (auto m = std::sregex_iterator(risposte.begin(), risposte.end(), corretto);
                     m != std::sregex_iterator(); ++m, ++n) {
                    // Whole thousandths keep the check free of rounding: 2.5 x 3 = 7.5 becomes
                    // 2500 * 3000 = 1000 * 7500, and 7.5 : 3 = 2.5 gives the same equality from r
                    // * b.
                    const std::int64_t a = LeggiNumero((*m)[1].str()).millesimi();
                    const std::int64_t b = LeggiNumero((*m)[2].str()).millesimi();
                    const std::int64_t r = LeggiNumero((*m)[3].str()).millesimi();
                    // In thousandths: a x b = r is a b = 1000 r; a : b = r is r b = 1000 a.
                    EXPECT_EQ(segno == 'x' ? a * b : r * b, 1000 * (segno == 'x' ? r : a))
                        << m->str();
                    // Fatal, because chiesti[n] is read just below and a correction with more
                    // exercises than its worksheet would run past the end.
                    ASSERT_LT(n, chiesti.size());
                    EXPECT_EQ(chiesti[n].first.millesimi(), a) << m->str();
                    EXPECT_EQ(chiesti[n].second.millesimi(), b) << m->str();
                }
                // Two sheets of 15 by 4 are 120 exercises. An exercise the pattern does not
                // recognise is merely skipped by the loop, and only this count shows it.
                EXPECT_EQ(n, 2u * 15u * 4u);
                EXPECT_EQ(chiesti.size(), n);
            }
        }
    }
}

}  // namespace
}  // namespace schede::test
