// SPDX-License-Identifier: GPL-3.0-or-later

// schede-cli --impaginazione colonna: the two PDF files read back with pdftotext -bbox, every
// digit a word of its own at its square; and the refusal for the sheets not written so.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/exercises/finestre.h"
#include "engine/layout/colonna.h"
#include "tests/layout/quadretti.h"
#include "tests/support/lancia.h"
#include "tests/support/leggi_pdf.h"
#include "tests/support/testo_scheda.h"
#include "tools/cli/riga_di_comando.h"

namespace schede::test {
namespace {

// PDF coordinates come in points, 72 to the inch, and an inch is 25.4 mm.
constexpr double kMmPerPunto = 25.4 / 72.0;
constexpr double kMargineCarta = 10.0;  // mm
constexpr double kTolleranza = 0.05;    // mm: the boxes come from the same font metrics
// An A4 sheet held upright, in millimetres.
constexpr double kLarghezza = 210.0, kAltezza = 297.0;

// Splits at any run of white space, so the padding between columns leaves no empty words.
std::vector<std::string> ParoleDelTesto(const std::string& testo) {
    std::istringstream in(testo);
    std::vector<std::string> parole;
    for (std::string p; in >> p;) parole.push_back(p);
    return parole;
}

// The exercises of the sheets the tool writes on standard output, in order: each one the
// words up to "=" and the answer after it.
std::vector<std::vector<Cella>> CelleDelleSchede(const std::string& correzioni) {
    std::vector<std::vector<Cella>> schede;
    std::size_t inizio = 0;
    // The test includes the end so that the last sheet, which no form feed follows, is still
    // taken. For "A\fB" the sheets start at 0 and 2; then inizio becomes 4, past the size 3, and
    // the loop ends. An empty text gives one sheet with no exercises.
    while (inizio <= correzioni.size()) {
        const std::size_t fine = std::min(correzioni.find('\f', inizio), correzioni.size());
        const TestoScheda testo = Scomponi(correzioni.substr(inizio, fine - inizio));
        std::vector<Cella> celle;
        for (const std::string& riga : testo.righe) {
            // Several exercises share a row. For "3 + 4 = 7 5 + 1 = 6" the words pile up until the
            // one after "=" arrives; "3 + 4 = 7" is stored and the next cell starts empty. This
            // relies on the answer being a single word.
            std::string cella;
            bool dopoUguale = false;
            for (const std::string& parola : ParoleDelTesto(riga)) {
                cella += (cella.empty() ? "" : " ") + parola;
                if (dopoUguale) {
                    celle.push_back(Cella{"", cella});
                    cella.clear();
                }
                // Set after the word has been handled, so it takes effect on the next one: the
                // answer, not the "=" itself.
                dopoUguale = parola == "=";
            }
        }
        schede.push_back(std::move(celle));
        inizio = fine + 1;
    }
    return schede;
}

// The same PDF seen twice: the raw words, needed for the sheet captions and the paper margins, and
// the exercises rebuilt from them.
struct Letto {
    std::vector<std::vector<ParolaStampata>> parole;  // page by page, in points
    std::vector<EsercizioLetto> esercizi;
};

// Turns each printed word into a point, the centre of its box in millimetres, and lets Esercizi
// group the points by the given rules. The rules must be those the PDF was written with, or the
// squares will not match.
Letto Leggi(const QString& percorso, const Regole& regole) {
    Letto letto;
    letto.parole = ParoleDi(ContenutoDi(percorso));
    std::vector<Glifo> glifi;
    for (std::size_t p = 0; p < letto.parole.size(); ++p) {
        for (const ParolaStampata& w : letto.parole[p]) {
            // The middle of the box and not its corner, so the width of a digit does not shift its
            // position.
            glifi.push_back(Glifo{static_cast<int>(p), (w.xMin + w.xMax) / 2 * kMmPerPunto,
                                  (w.yMin + w.yMax) / 2 * kMmPerPunto, w.testo});
        }
    }
    letto.esercizi = Esercizi(glifi, regole);
    return letto;
}

// The first page of each sheet of a set: the one with "Scheda k di N" alone; the pages after
// it carry "Scheda k di N · pagina p di P".
std::vector<int> PrimePagine(const Letto& letto, int n) {
    std::vector<int> prime;
    for (std::size_t p = 0; p < letto.parole.size(); ++p) {
        const auto& w = letto.parole[p];
        // Four words are needed for "Scheda k di N"; the fifth is looked at only if the page has
        // one.
        for (std::size_t i = 0; i + 3 < w.size(); ++i) {
            // A middle dot after N marks a continuation page, so "Scheda 2 di 3 · pagina 2 di 2"
            // is not counted as a start.
            const bool seguito = i + 4 < w.size() && w[i + 4].testo == "\u00B7";
            if (w[i].testo == "Scheda" && w[i + 2].testo == "di" &&
                w[i + 3].testo == std::to_string(n) && !seguito) {
                // The size of prime is read before the page is added, so the first caption found
                // must say 1, the next 2, and so on: a sheet missing or out of order fails here.
                EXPECT_EQ(w[i + 1].testo, std::to_string(prime.size() + 1));
                prime.push_back(static_cast<int>(p));
            }
        }
    }
    return prime;
}

// One run of the tool and the layout expected from it. The numbers kept as strings go to the
// command line as they are. The fields scelte and regole say the same thing twice, as options and
// as geometry, and must be changed together. The field nome tells apart cases that share the rest.
struct Caso {
    std::string area;
    int tipo;
    std::string righe, colonne, carattere, copie;
    std::vector<std::string> scelte = {};  ///< the column layout's options
    Regole regole = {};
    std::string nome = "predefinite";
};

// A temporary folder for each case, removed with the fixture; SetUp stops a case whose folder
// could not be made.
class ColonnaPdf : public ::testing::TestWithParam<Caso> {
  protected:
    void SetUp() override { ASSERT_TRUE(m_cartella.isValid()); }
    QTemporaryDir m_cartella;
};

TEST_P(ColonnaPdf, OgniCifraAlSuoQuadretto) {
    const Caso& c = GetParam();
    // These arguments go to both runs below, the one for the PDF and the one for the text. The
    // same seed gives the same exercises, so the corrections on standard output serve as the
    // expected content of the PDF.
    const std::vector<std::string> base{"--area",  c.area,  "--tipo",    std::to_string(c.tipo),
                                        "--righe", c.righe, "--colonne", c.colonne,
                                        "--copie", c.copie, "--seme",    "4242"};
    const QString nome = QDir(m_cartella.path()).filePath("classe.pdf");
    auto conPdf = base;
    conPdf.insert(conPdf.end(), {"--pdf", nome.toStdString(), "--impaginazione", "colonna",
                                 "--carattere", c.carattere});
    // The layout options go only to the PDF run; the text run knows nothing of them.
    conPdf.insert(conPdf.end(), c.scelte.begin(), c.scelte.end());
    const EsitoCli esito = LanciaCli(conPdf);
    ASSERT_EQ(esito.codice, cli::kUscitaRiuscita) << esito.errori;
    auto conCorrezione = base;
    conCorrezione.push_back("--correzione");
    const EsitoCli testi = LanciaCli(conCorrezione);
    ASSERT_EQ(testi.codice, cli::kUscitaRiuscita) << testi.errori;
    // The corrected text is used even to check the worksheet: Confronta is told below whether the
    // results should be on the page.
    const std::vector<std::vector<Cella>> schede = CelleDelleSchede(testi.uscita);
    const int copie = std::stoi(c.copie);
    ASSERT_EQ(schede.size(), static_cast<std::size_t>(copie));

    const Letto fogli = Leggi(nome, c.regole);
    // One --pdf name gives two files: the worksheet under the name asked for and the answers under
    // the same name with "-correzione" before the extension.
    const Letto risposte =
        Leggi(QDir(m_cartella.path()).filePath("classe-correzione.pdf"), c.regole);
    ASSERT_EQ(fogli.parole.size(), risposte.parole.size());
    // A single sheet carries no "Scheda k di N", so its first page is taken to be page 0.
    std::vector<int> prime = copie > 1 ? PrimePagine(fogli, copie) : std::vector<int>{0};
    ASSERT_EQ(prime.size(), schede.size());
    // With one copy the search in the corrections must find nothing; with more, both files must
    // start their sheets on the same pages.
    EXPECT_EQ(PrimePagine(risposte, copie), copie > 1 ? prime : std::vector<int>{});

    // Every exercise in order, each sheet from its first page; the worksheet without results.
    std::size_t n = 0;
    // The exercises read from a PDF form one flat list across all its sheets, so n keeps counting
    // from one sheet to the next and is not reset.
    for (std::size_t k = 0; k < schede.size(); ++k) {
        for (const Cella& cella : schede[k]) {
            ASSERT_LT(n, fogli.esercizi.size());
            ASSERT_LT(n, risposte.esercizi.size());
            const EsercizioLetto &f = fogli.esercizi[n], &r = risposte.esercizi[n];
            // Compares addresses, not contents, to recognise the first exercise of the sheet: an
            // equal exercise further on would not be mistaken for it. It works because cella is a
            // reference into the vector.
            if (&cella == &schede[k].front()) {
                EXPECT_EQ(f.pagina, prime[k]);
            }
            // No exercise of this sheet may stand on or after the page where the next begins. The
            // last sheet has no such limit.
            if (k + 1 < schede.size()) {
                EXPECT_LT(f.pagina, prime[k + 1]);
            }
            // Confronta gives an empty string on a match, so its text explains a failure. ASSERT
            // stops at the first mismatch, since one exercise read wrongly would put out of step
            // all those after it.
            ASSERT_EQ(Confronta(f, cella, false, c.regole, kTolleranza), "") << "worksheet";
            ASSERT_EQ(Confronta(r, cella, true, c.regole, kTolleranza), "") << "correction";
            // The twin: the operands at the same places on both (the zeros that even the
            // decimals aside).
            EXPECT_EQ(f.pagina, r.pagina);
            for (std::size_t i = 0; i < f.righe.size(); ++i) {
                // With the decimals evened out the two files can hold different numbers of digits
                // in a row, so comparing them index by index would make no sense.
                if (c.regole.pareggia) continue;
                ASSERT_EQ(f.righe[i].size(), r.righe[i].size());
                for (std::size_t j = 0; j < f.righe[i].size(); ++j) {
                    EXPECT_NEAR(f.righe[i][j].x, r.righe[i][j].x, kTolleranza);
                    EXPECT_NEAR(f.righe[i][j].y, r.righe[i][j].y, kTolleranza);
                }
            }
            ++n;
        }
    }
    // The loop only shows that the expected exercises are there; these two counts show that
    // nothing else was read after them.
    EXPECT_EQ(n, fogli.esercizi.size());
    EXPECT_EQ(n, risposte.esercizi.size());

    // Nothing within 10 mm of the paper's edge.
    for (const Letto* letto : {&fogli, &risposte}) {
        // All words are checked, headers and captions included. On A4 they must lie between 10 and
        // 200 mm across and between 10 and 287 mm down.
        for (const auto& pagina : letto->parole) {
            for (const ParolaStampata& w : pagina) {
                EXPECT_GE(w.xMin * kMmPerPunto, kMargineCarta) << w.testo;
                EXPECT_LE(w.xMax * kMmPerPunto, kLarghezza - kMargineCarta) << w.testo;
                EXPECT_GE(w.yMin * kMmPerPunto, kMargineCarta) << w.testo;
                EXPECT_LE(w.yMax * kMmPerPunto, kAltezza - kMargineCarta) << w.testo;
            }
        }
    }
}

// Builds 28 cases: 16 from the loop, with the plain layout for kinds 1 to 8 of two areas, then 3
// with other sizes and copies, then 9 that turn on the layout options.
std::vector<Caso> Casi() {
    std::vector<Caso> casi;
    for (int tipo = 1; tipo <= 8; ++tipo) {
        for (const char* area : {"addizioni", "sottrazioni"}) {
            casi.push_back({area, tipo, "25", "6", "medio", "1"});
        }
    }
    // More than one copy brings in the sheet captions and the page on which each sheet starts,
    // which the single copies above leave out.
    casi.push_back({"addizioni", 8, "10", "3", "grande", "3"});
    casi.push_back({"sottrazioni", 7, "5", "4", "piccolo", "2"});
    casi.push_back({"addizioni", 5, "3", "1", "grande", "1"});
    // Each choice of the column layout, and some together.
    const auto con = [](double lato, bool destra, bool nomi, bool riporti, bool pareggia) {
        // The order is the side of the square in mm, signs on the right, column names, carries,
        // evened decimals. A case that leaves an option out uses 5, true, false, true, false.
        return Regole{lato, destra, nomi, riporti, pareggia};
    };
    // "--segni sinistra" corresponds to false in the second place. Area, kind and size are the
    // same as in a plain case above; only nome keeps the two test names different, and GoogleTest
    // does not accept duplicates.
    casi.push_back({"addizioni",
                    8,
                    "25",
                    "6",
                    "medio",
                    "1",
                    {"--segni", "sinistra"},
                    con(5, false, false, true, false),
                    "sinistra"});
    casi.push_back({"sottrazioni",
                    6,
                    "25",
                    "6",
                    "medio",
                    "1",
                    {"--segni", "sinistra"},
                    con(5, false, false, true, false),
                    "sinistra"});
    casi.push_back({"addizioni",
                    8,
                    "25",
                    "6",
                    "piccolo",
                    "1",
                    {"--quadretti", "4"},
                    con(4, true, false, true, false),
                    "4mm"});
    // The value is joined with "=" here and given as a separate argument in the other cases, so
    // both ways of writing it are tried.
    casi.push_back({"sottrazioni",
                    7,
                    "10",
                    "6",
                    "grande",
                    "2",
                    {"--quadretti=10"},
                    con(10, true, false, true, false),
                    "10mm"});
    casi.push_back({"addizioni",
                    7,
                    "15",
                    "4",
                    "medio",
                    "1",
                    {"--nomi-colonne"},
                    con(5, true, true, true, false),
                    "nomi"});
    casi.push_back({"sottrazioni",
                    8,
                    "10",
                    "3",
                    "medio",
                    "1",
                    {"--senza-riporti"},
                    con(5, true, false, false, false),
                    "senza_riporti"});
    casi.push_back({"sottrazioni",
                    5,
                    "25",
                    "6",
                    "medio",
                    "1",
                    {"--pareggia"},
                    con(5, true, false, true, true),
                    "pareggia"});
    // Four options at once, on two copies and with the smallest squares of the list: a rule that
    // holds alone may fail when the names, the zeros and the signs share the room.
    casi.push_back({"addizioni",
                    6,
                    "20",
                    "5",
                    "piccolo",
                    "2",
                    {"--quadretti", "4", "--nomi-colonne", "--pareggia", "--segni", "sinistra"},
                    con(4, false, true, true, true),
                    "4mm_tutto"});
    casi.push_back({"addizioni",
                    4,
                    "10",
                    "6",
                    "grande",
                    "1",
                    {"--quadretti", "10", "--nomi-colonne", "--senza-riporti"},
                    con(10, true, true, false, false),
                    "10mm_nomi"});
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Tipi, ColonnaPdf, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& caso) {
                             // Gives names such as "addizioni8_25x6_medio_1_sinistra". Only
                             // letters, digits and underscores are allowed, so a new nome must not
                             // hold spaces or hyphens.
                             const Caso& c = caso.param;
                             return c.area + std::to_string(c.tipo) + "_" + c.righe + "x" +
                                    c.colonne + "_" + c.carattere + "_" + c.copie + "_" + c.nome;
                         });

// --leggibilita alta in colonna, for every kind of operation: the high-legibility font, the
// header at 14 points or more, squares of 10 mm (the grid's lines drawn 10 mm apart), at most
// 3 operations a row, every digit centred in its square.
struct Leggibile {
    std::string nome;
    std::string area;
    int tipo;
    std::string segno;  // the sign written once per operation on the worksheet
};

// The first page of a PDF in grey at 10 pixels a millimetre; darkness at (x, y) mm.
struct Grigio {
    int larghezza = 0, altezza = 0;
    std::string pixel;
    // Gives a grey level, 0 for black and 255 for white, so a lower number is darker. A point off
    // the page counts as white. At 10 pixels a millimetre, x = 12.34 falls on pixel 123.
    int A(double x, double y) const {
        const int px = static_cast<int>(std::lround(x * 10)),
                  py = static_cast<int>(std::lround(y * 10));
        if (px < 0 || py < 0 || px >= larghezza || py >= altezza) return 255;
        // The pixels lie row by row. The cast matters where char is signed: a light grey of 235
        // would otherwise come back as -21 and pass for ink.
        return static_cast<unsigned char>(
            pixel[static_cast<std::size_t>(py) * static_cast<std::size_t>(larghezza) +
                  static_cast<std::size_t>(px)]);
    }
};

Grigio PrimaPagina(const QString& pdf, const QString& base) {
    // 254 dots per inch over 25.4 mm are exactly 10 pixels a millimetre, the scale A counts on.
    // With -singlefile the output is base.pgm, with no page number in its name.
    const Uscita uscita = Esegui(Programma("pdftoppm"), {"-r", "254", "-gray", "-singlefile", "-f",
                                                         "1", "-l", "1", pdf, base});
    // A failure gives an empty image with width 0, which the caller checks before reading any
    // pixel.
    if (uscita.codice != 0) return {};
    std::istringstream pgm(ContenutoDi(base + ".pgm").toStdString());
    std::string formato;
    int massimo = 0;
    Grigio g;
    pgm >> formato >> g.larghezza >> g.altezza >> massimo;
    // Exactly one white space byte parts the header from the pixels. Skipping white space in
    // general would also eat pixels whose value happens to be that of a space or a line feed.
    pgm.get();
    // Only the binary form with a maximum of 255 has one byte per pixel, which the indexing in A
    // needs.
    if (formato != "P5" || massimo != 255) return {};
    g.pixel.assign(std::istreambuf_iterator<char>(pgm), {});
    return g;
}

class AltaLeggibilitaInColonna : public ::testing::TestWithParam<Leggibile> {};

TEST_P(AltaLeggibilitaInColonna, CarattereQuadrettiDaDieciETrePerRiga) {
    const Leggibile& c = GetParam();
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString nome = QDir(cartella.path()).filePath("alta.pdf");
    // Six columns and the small font are asked for on purpose: high legibility has to win over
    // both, with at most three operations a row and larger type.
    const EsitoCli esito =
        LanciaCli({"--area", c.area, "--tipo", std::to_string(c.tipo), "--righe", "10", "--colonne",
                   "6", "--seme", "77", "--carattere", "piccolo", "--pdf", nome.toStdString(),
                   "--impaginazione", "colonna", "--leggibilita", "alta"});
    ASSERT_EQ(esito.codice, cli::kUscitaRiuscita) << esito.errori;
    const QByteArray pdf = ContenutoDi(nome);
    for (const std::string& font : CaratteriDi(pdf))
        EXPECT_EQ(font.rfind("DejaVuSans", 0), 0u) << font;

    const auto pagine = ParoleDi(pdf);
    ASSERT_FALSE(pagine.empty());
    // Both levels are asserted not empty before pagine[0][0] is read.
    ASSERT_FALSE(pagine[0].empty());
    EXPECT_EQ(pagine[0][0].testo, "Nome");
    EXPECT_GE(pagine[0][0].yMax - pagine[0][0].yMin, 14.0) << "the header under 14 points";
    // The header's next line (the instruction) one and a half lines of 14 points lower or more.
    const auto sotto = std::find_if(pagine[0].begin(), pagine[0].end(), [&](const auto& w) {
        // One point of slack keeps out words on the same line whose boxes end at slightly
        // different heights.
        return w.yMax > pagine[0][0].yMax + 1.0;
    });
    ASSERT_NE(sotto, pagine[0].end());
    // One and a half times 14 is 21 points; with half a point of tolerance the distance must be at
    // least 20.5.
    EXPECT_GE(sotto->yMax - pagine[0][0].yMax, 1.5 * 14 - 0.5) << sotto->testo;

    int cifre = 0;
    for (const auto& pagina : pagine) {
        // Both are started afresh on each page, because the same heights come back on the next one
        // and would be added together.
        std::map<long, int> segniPerRiga;
        std::optional<double> primaRiga;
        for (const ParolaStampata& w : pagina) {
            // Signs are grouped by the bottom of their box, rounded to a whole point, so tiny
            // differences do not split one row in two.
            if (w.testo == c.segno) ++segniPerRiga[std::lround(w.yMax)];
            // The squares' digits, as large as the squares; the header's are its text's.
            if (w.testo.size() != 1 || w.testo[0] < '0' || w.testo[0] > '9' ||
                w.yMax - w.yMin < 20.0)
                continue;
            ++cifre;
            // Centred in a square of the grid that starts at the margin, no wider than it.
            const double x = (w.xMin + w.xMax) / 2 * kMmPerPunto - kInizioGriglia;
            // For x = 35.02 the square is number 3, from 30 to 40, with its centre at 35: 0.02 mm
            // off, within the tolerance.
            const double quadretto = std::floor(x / 10);
            EXPECT_NEAR(x, quadretto * 10 + 5, kTolleranza) << w.testo << " at " << x;
            EXPECT_GE(w.xMin * kMmPerPunto - kInizioGriglia, quadretto * 10 - kTolleranza);
            EXPECT_LE(w.xMax * kMmPerPunto - kInizioGriglia, quadretto * 10 + 10 + kTolleranza);
            // Its row of squares: the digits' boxes stand 10 mm apart, or a multiple of it.
            const double y = (w.yMin + w.yMax) / 2 * kMmPerPunto;
            // The first digit of the page is the reference, so the spacing of the rows is tested
            // and not where the grid begins on the page.
            if (!primaRiga) primaRiga = y;
            const double righe = (y - *primaRiga) / 10;
            // The unit here is a row of 10 mm, so 0.01 allows a tenth of a millimetre.
            EXPECT_NEAR(righe, std::round(righe), 0.01) << w.testo << " at y " << y;
        }
        // A division writes no sign on the worksheet.
        if (c.segno.empty()) continue;
        ASSERT_FALSE(segniPerRiga.empty()) << "no " << c.segno;
        // Each operation has its sign once, so the signs at one height count the operations side
        // by side.
        for (const auto& [y, quanti] : segniPerRiga) EXPECT_LE(quanti, 3) << "on the row at " << y;
    }
    // Without this the loop could pass having checked nothing, if no word got through the filter
    // on size and digits.
    EXPECT_GT(cifre, 0);

    // The grid's vertical lines 10 mm apart from the margin across the page, none between.
    const Grigio carta = PrimaPagina(nome, QDir(cartella.path()).filePath("pagina"));
    ASSERT_GT(carta.larghezza, 0);
    const auto scura = [&](double x) {
        // A whole stretch of the grid below the header, at x ± one pixel.
        int inchiostro = 0, tutti = 0;
        // From 60 to 140 mm in steps of half a millimetre, 160 points; tutti counts them in the
        // loop header.
        for (double y = 60; y < 140; y += 0.5, ++tutti) {
            int p = 255;
            // The darkest of three neighbouring pixels is taken, since rounding may put a thin
            // line one pixel to either side.
            for (const double d : {-0.1, 0.0, 0.1}) p = std::min(p, carta.A(x + d, y));
            // Anything a little darker than white counts as ink, so a grid drawn in pale grey is
            // still seen.
            inchiostro += p < 235 ? 1 : 0;
        }
        return static_cast<double>(inchiostro) / tutti;
    };
    // Nineteen lines, from 0 to 180 mm, enclose 18 squares, which is why the middles are checked
    // only for k below 18.
    for (int k = 0; k <= 18; ++k) {
        EXPECT_GT(scura(kInizioGriglia + 10 * k), 0.9) << "no line at " << 10 * k << " mm";
        if (k < 18) {
            // The limit is one half and not zero, because the digits are centred on this very x
            // and leave some ink along it.
            EXPECT_LT(scura(kInizioGriglia + 10 * k + 5), 0.5) << "a line at " << 10 * k + 5;
        }
    }
}

// The sums and subtractions are counted by their "=", the multiplications by their "x". The empty
// sign of the divisions makes the test skip the count per row, while their digits and grid are
// still checked.
INSTANTIATE_TEST_SUITE_P(Operazioni, AltaLeggibilitaInColonna,
                         ::testing::Values(Leggibile{"addizioni", "addizioni", 5, "="},
                                           Leggibile{"sottrazioni", "sottrazioni", 3, "="},
                                           Leggibile{"moltiplicazioni", "moltiplicazioni", 3, "x"},
                                           Leggibile{"divisioni", "divisioni", 3, ""}),
                         [](const ::testing::TestParamInfo<Leggibile>& caso) {
                             return caso.param.nome;
                         });

TEST(ColonnaPdfRifiuto, GliAltriTipiNonSiScrivonoInColonna) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString nome = QDir(cartella.path()).filePath("no.pdf");
    // Subtractions of kinds 1 to 8 are written in columns by the cases above, so 9 and 10 are the
    // first ones beyond them. Multiplications and divisions are refused here for kind 1, though
    // kind 3 of both is accepted in the high-legibility test.
    const std::pair<const char*, int> altri[] = {
        {"sottrazioni", 9}, {"sottrazioni", 10}, {"moltiplicazioni", 1}, {"divisioni", 1},
        {"numeri", 1},      {"numeri", 2},       {"numeri", 3}};
    for (const auto& [area, tipo] : altri) {
        const EsitoCli esito =
            LanciaCli({"--area", area, "--tipo", std::to_string(tipo), "--seme", "1", "--pdf",
                       nome.toStdString(), "--impaginazione", "colonna"});
        EXPECT_EQ(esito.codice, cli::kUscitaUsoErrato) << area << tipo;
        // The whole error text is compared, program name and final line break included, so any
        // extra message would fail.
        EXPECT_EQ(esito.errori, "schede-cli: " + std::string(pagine::kColonnaNonAdatta) + "\n");
        EXPECT_TRUE(esito.uscita.empty());
        // The same name serves all the cases, and neither file may exist after any of them: a
        // refusal must come before anything is written.
        EXPECT_FALSE(QFile::exists(nome));
        EXPECT_FALSE(QFile::exists(QDir(cartella.path()).filePath("no-correzione.pdf")));
    }
}

}  // namespace
}  // namespace schede::test
