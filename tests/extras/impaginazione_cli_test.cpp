// SPDX-License-Identifier: GPL-3.0-or-later

// schede-cli --impaginazione and --carattere: the refusals (exit code 2, an Italian message,
// no file), the tidy layout's pair of files at each size read back with pdftotext -bbox, and
// the same files again from the same seed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/layout/colonna.h"
#include "tests/support/lancia.h"
#include "tests/support/leggi_pdf.h"
#include "tools/cli/riga_di_comando.h"

namespace schede::cli {
namespace {

using test::ParolaStampata;

// Runs the command-line tool with lists of arguments and judges it from outside: exit code, the
// two output streams and the PDFs left in a temporary folder. Refused commands come from a table;
// accepted ones have their PDFs read back as words with positions, as plain text or as font names.
// Fixed seeds let separate runs be compared, such as a PDF against the text output or one file
// against a pair. Several tests build their commands here, from a common subtraction sheet of 10
// rows by 4 columns followed by the options under test.
std::vector<std::string> Sottrazioni(const std::vector<std::string>& altri) {
    std::vector<std::string> argomenti{"--area",  "sottrazioni", "--tipo",    "5",
                                       "--righe", "10",          "--colonne", "4"};
    argomenti.insert(argomenti.end(), altri.begin(), altri.end());
    return argomenti;
}

// One command that must be refused. The path is written as "@" because the temporary folder does
// not exist yet when the table of cases is built.
struct Rifiuto {
    const char* nome;
    std::vector<std::string> argomenti;  // after the area and kind; "@" is the PDF's path
    // Looked for right after "schede-cli: " on stderr; more text may follow it.
    std::string messaggio;
};
// GoogleTest finds this through the argument's namespace and shows the case's name where it would
// print the raw object.
void PrintTo(const Rifiuto& r, std::ostream* os) { *os << r.nome; }

class ImpaginazioneRifiutata : public testing::TestWithParam<Rifiuto> {};

TEST_P(ImpaginazioneRifiutata, ExitsWithTwoAnItalianMessageAndNoFile) {
    const QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    // A copy, since the parameter is const and "@" has to be replaced by a path in this test's own
    // folder.
    std::vector<std::string> argomenti = GetParam().argomenti;
    for (std::string& a : argomenti) {
        if (a == "@")
            a = QDir(cartella.path()).filePath(QStringLiteral("classe.pdf")).toStdString();
    }
    const test::EsitoCli esito = test::LanciaCli(argomenti);
    EXPECT_EQ(esito.codice, kUscitaUsoErrato);
    EXPECT_TRUE(esito.uscita.empty()) << esito.uscita;
    EXPECT_NE(esito.errori.find("schede-cli: " + GetParam().messaggio), std::string::npos)
        << esito.errori;
    // The folder starts empty, so whatever is found here was left by the refused run, a correction
    // file included.
    EXPECT_TRUE(QDir(cartella.path()).isEmpty()) << "a file was written";
}

// Options are added at the end of the command, so in the two cases without a value nothing follows
// the option that lacks it. The last case names its own area and kind because the refusal depends
// on the kind of exercise, and it takes its text from the layout code's constant, so a new wording
// there needs no change here.
INSTANTIATE_TEST_SUITE_P(
    Casi, ImpaginazioneRifiutata,
    testing::Values(
        Rifiuto{"LayoutWithoutPdf", Sottrazioni({"--impaginazione", "tabella"}),
                "l'opzione --impaginazione vale solo con --pdf"},
        Rifiuto{"SizeWithoutPdf", Sottrazioni({"--carattere", "grande"}),
                "l'opzione --carattere vale solo con --pdf"},
        Rifiuto{"LegibilityWithoutPdf", Sottrazioni({"--leggibilita", "alta"}),
                "l'opzione --leggibilita vale solo con --pdf"},
        Rifiuto{"LegibilityAsPrinted",
                Sottrazioni({"--pdf", "@", "--leggibilita", "alta", "--impaginazione", "stampa"}),
                "l'alta leggibilità vale solo con --impaginazione tabella o colonna"},
        Rifiuto{"LegibilityOnSmallSquares",
                Sottrazioni({"--pdf", "@", "--leggibilita", "alta", "--impaginazione", "colonna",
                             "--quadretti", "5"}),
                "con l'alta leggibilità i quadretti sono di 10 mm, non di 5 (--quadretti)"},
        Rifiuto{"OneFileWithoutPdf", Sottrazioni({"--un-file"}),
                "l'opzione --un-file vale solo con --pdf"},
        Rifiuto{"OneFileWithAValue", Sottrazioni({"--pdf", "@", "--un-file=si"}),
                "l'opzione --un-file non vuole un valore"},
        Rifiuto{"UnknownLegibility", Sottrazioni({"--pdf", "@", "--leggibilita", "massima"}),
                "la leggibilità può essere normale o alta, non massima"},
        Rifiuto{"CompactKeyWithoutPdf", Sottrazioni({"--correzioni", "compatte"}),
                "l'opzione --correzioni vale solo con --pdf"},
        Rifiuto{"UnknownKindOfKey", Sottrazioni({"--pdf", "@", "--correzioni", "brevi"}),
                "le correzioni possono essere intere o compatte, non brevi"},
        Rifiuto{"LayoutWithoutItsValue", Sottrazioni({"--pdf", "@", "--impaginazione"}),
                "manca il valore dell'opzione --impaginazione"},
        Rifiuto{"SizeWithoutItsValue", Sottrazioni({"--pdf", "@", "--carattere"}),
                "manca il valore dell'opzione --carattere"},
        Rifiuto{"UnknownLayout", Sottrazioni({"--pdf", "@", "--impaginazione", "griglia"}),
                "l'impaginazione può essere tabella, colonna, stampa o cifre, non griglia"},
        Rifiuto{"UnknownSize", Sottrazioni({"--pdf", "@", "--carattere", "14"}),
                "il carattere può essere piccolo, medio o grande, non 14"},
        Rifiuto{"SizeInCapitals", Sottrazioni({"--pdf", "@", "--carattere", "Grande"}),
                "il carattere può essere piccolo, medio o grande, non Grande"},
        Rifiuto{"BadLayoutBesideAGoodSize",
                Sottrazioni({"--carattere", "piccolo", "--pdf", "@", "--impaginazione", ""}),
                "l'impaginazione può essere tabella, colonna, stampa o cifre, non "},
        Rifiuto{"ColumnsForAKindNotInColumns",
                {"--area", "numeri", "--tipo", "1", "--pdf", "@", "--impaginazione", "colonna"},
                std::string(pagine::kColonnaNonAdatta)}),
    [](const testing::TestParamInfo<Rifiuto>& caso) { return caso.param.nome; });

// The two files of one run, word by word.
struct Coppia {
    // The outer vector has one entry per page and the inner one the words of that page.
    std::vector<std::vector<ParolaStampata>> schede, correzioni;
};

// Gives each test its own temporary folder, in which it can write several pairs of PDFs under
// different names.
class ImpaginazioneScritta : public testing::Test {
  protected:
    // A fatal failure here keeps the test body from running without a folder to write in.
    void SetUp() override { ASSERT_TRUE(m_cartella.isValid()); }

    // Runs the tool on the common subtraction sheet and reads back both files it writes. The name
    // must end in a four-character extension such as ".pdf", because the correction's path is made
    // by cutting it off.
    Coppia Scrivi(const std::string& nome, const std::vector<std::string>& opzioni) {
        const QString percorso = QDir(m_cartella.path()).filePath(QString::fromStdString(nome));
        std::vector<std::string> argomenti{"--pdf", percorso.toStdString()};
        argomenti.insert(argomenti.end(), opzioni.begin(), opzioni.end());
        const test::EsitoCli esito = test::LanciaCli(Sottrazioni(argomenti));
        // EXPECT and not ASSERT: the fatal macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
        // Nothing on stderr but, where a row holds fewer exercises than asked, how many it does.
        const std::regex avviso(
            "(schede-cli: In tabella, a questa grandezza, entrano \\d+ esercizi "
            "per riga \\(ne sono stati chiesti \\d+\\)\n)*");
        // The match covers the whole of stderr, so one unexpected character fails it; the starred
        // group also accepts no notice at all.
        EXPECT_TRUE(std::regex_match(esito.errori, avviso)) << esito.errori;
        // "uno.pdf" loses its last four characters and becomes "uno-correzione.pdf".
        const QString correzione = percorso.left(percorso.size() - 4) + "-correzione.pdf";
        return {test::ParoleDi(test::ContenutoDi(percorso)),
                test::ParoleDi(test::ContenutoDi(correzione))};
    }

    // Removes the folder and its PDFs when the test object is destroyed.
    QTemporaryDir m_cartella;
};

// Gives fewer than asked when the page is shorter, so a short page shows up as a failed comparison
// and not as a read past the end.
std::vector<std::string> Testi(const std::vector<ParolaStampata>& parole, std::size_t quante) {
    std::vector<std::string> testi;
    for (std::size_t i = 0; i < quante && i < parole.size(); ++i) testi.push_back(parole[i].testo);
    return testi;
}

// The height pdftotext gives a word is the font's, in proportion to its size.
double Altezza(const ParolaStampata& parola) { return parola.yMax - parola.yMin; }

// Asks for three sheets at each size and checks the opening words of each one, then those of the
// correction page at the same position. The drawn size is checked by ratio, since the height of a
// word depends on the font as well as on its points.
TEST_F(ImpaginazioneScritta, TheTidyLayoutOpensEachSheetAtEachSize) {
    const struct {
        const char* carattere;
        double punti;
    } grandezze[] = {{"piccolo", 10}, {"medio", 12}, {"grande", 14}};
    // Zero means not measured yet: the first sheet sets the ratio, and later ones, at the other
    // sizes too, must agree with it. A word meant for 14 points but drawn at 12 would give 12/14,
    // about 0.86, of the expected ratio.
    double altezzaPerPunto = 0;
    for (const auto& g : grandezze) {
        SCOPED_TRACE(g.carattere);
        const Coppia coppia =
            Scrivi(std::string(g.carattere) + ".pdf", {"--impaginazione", "tabella", "--carattere",
                                                       g.carattere, "--copie", "3", "--seme", "5"});
        ASSERT_FALSE(coppia.schede.empty());
        EXPECT_EQ(coppia.schede.size(), coppia.correzioni.size()) << "the same pages";
        int aperte = 0;
        for (std::size_t p = 0; p < coppia.schede.size(); ++p) {
            const auto& scheda = coppia.schede[p];
            // A sheet may run over several pages; a page that does not open with the name line is
            // not the start of one and is passed over.
            if (scheda.empty() || scheda.front().testo != "Nome") continue;
            ++aperte;
            // The number expected on this sheet, counted by sheets opened and not by pages.
            const std::string k = std::to_string(aperte);
            EXPECT_EQ(Testi(scheda, 10), (std::vector<std::string>{
                                             "Nome", "____________________", "Classe", "________",
                                             "Data", "______________", "Scheda", k, "di", "3"}));
            // The page counts were compared with EXPECT, which lets the test go on, so the index
            // needs its own guard.
            ASSERT_LT(p, coppia.correzioni.size());
            EXPECT_EQ(Testi(coppia.correzioni[p], 5),
                      (std::vector<std::string>{"CORREZIONE", "Scheda", k, "di", "3"}));
            const double perPunto = Altezza(scheda.front()) / g.punti;
            if (altezzaPerPunto == 0) altezzaPerPunto = perPunto;
            EXPECT_NEAR(perPunto, altezzaPerPunto, 0.01) << "not drawn at " << g.punti << " pt";
        }
        // One opening for each of the sheets asked for with --copie 3.
        EXPECT_EQ(aperte, 3);
    }
}

// Compares words in the order they were read, with exact coordinates and no tolerance. Page and
// word counts are checked first, which keeps the indexes into b within range.
bool StesseParole(const std::vector<std::vector<ParolaStampata>>& a,
                  const std::vector<std::vector<ParolaStampata>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t p = 0; p < a.size(); ++p) {
        if (a[p].size() != b[p].size()) return false;
        for (std::size_t i = 0; i < a[p].size(); ++i) {
            const ParolaStampata &x = a[p][i], &y = b[p][i];
            if (x.testo != y.testo || x.xMin != y.xMin || x.yMin != y.yMin || x.xMax != y.xMax)
                return false;
        }
    }
    return true;
}

// The third run, with another seed, is the control: without it the test would also pass if the
// seed had no effect on the sheets.
TEST_F(ImpaginazioneScritta, TheSameSeedGivesTheSameWordsInTheSamePlaces) {
    const std::vector<std::string> opzioni{"--impaginazione", "tabella", "--copie", "2"};
    // Works on a copy of the options, so a call does not pile its seed on top of the one before.
    auto conSeme = [&](const char* seme) {
        auto o = opzioni;
        o.insert(o.end(), {"--seme", seme});
        return o;
    };
    const Coppia uno = Scrivi("uno.pdf", conSeme("21"));
    const Coppia due = Scrivi("due.pdf", conSeme("21"));
    const Coppia tre = Scrivi("tre.pdf", conSeme("22"));
    EXPECT_TRUE(StesseParole(uno.schede, due.schede));
    EXPECT_TRUE(StesseParole(uno.correzioni, due.correzioni));
    EXPECT_FALSE(StesseParole(uno.schede, tre.schede));
    EXPECT_FALSE(StesseParole(uno.correzioni, tre.correzioni));
}

// The page a class can use is the default; the printer's own layout is asked for by name.
TEST_F(ImpaginazioneScritta, TabellaIsTheDefaultAndStampaTakesTheSize) {
    // The seed is the same in the four runs, so a difference between the pages comes from the
    // options and not from other exercises.
    const Coppia senza = Scrivi("senza.pdf", {"--seme", "3"});
    const Coppia tabella = Scrivi("tabella.pdf", {"--seme", "3", "--impaginazione", "tabella"});
    const Coppia stampa = Scrivi("stampa.pdf", {"--seme", "3", "--impaginazione", "stampa"});
    const Coppia grande =
        Scrivi("grande.pdf", {"--seme", "3", "--impaginazione", "stampa", "--carattere", "grande"});
    EXPECT_TRUE(StesseParole(senza.schede, tabella.schede));
    EXPECT_TRUE(StesseParole(senza.correzioni, tabella.correzioni));
    EXPECT_FALSE(StesseParole(senza.schede, stampa.schede));
    // front() on an empty vector is undefined, so the pages and their first words are checked
    // before they are used.
    ASSERT_FALSE(stampa.schede.empty());
    ASSERT_FALSE(grande.schede.empty());
    ASSERT_FALSE(stampa.schede.front().empty());
    ASSERT_FALSE(grande.schede.front().empty());
    // Today's layout, no name line: at 14 points instead of 12.
    EXPECT_NE(stampa.schede.front().front().testo, "Nome");
    // 14/12 is about 1.167; the tolerance accepts ratios from about 1.147 to 1.187, well away from
    // the 1.0 of an unchanged size.
    EXPECT_NEAR(Altezza(grande.schede.front().front()) / Altezza(stampa.schede.front().front()),
                14.0 / 12.0, 0.02);
}

// When a row cannot hold the exercises asked for, stderr says how many it holds, as many as
// the PDF shows on its first line; when it can, nothing is said.
TEST(EserciziPerRiga, DettiSuStderrQuantiNeEntrano) {
    const struct {
        const char* nome;
        std::vector<std::string> argomenti;
        const char* segno;  // one per exercise, on its first line
        // Must equal the --colonne value in the same case, since the count on the page is compared
        // with it.
        int chiesti;
    } casi[] = {
        {"column, small, 6 asked",
         {"--area", "sottrazioni", "--tipo", "7", "--righe", "10", "--colonne", "6",
          "--impaginazione", "colonna", "--carattere", "piccolo"},
         "-",
         6},
        {"column, 3 asked",
         {"--area", "sottrazioni", "--tipo", "7", "--righe", "10", "--colonne", "3",
          "--impaginazione", "colonna"},
         "-",
         3},
        {"table, large, 6 asked",
         {"--area", "divisioni", "--tipo", "2", "--righe", "25", "--colonne", "6",
          "--impaginazione", "tabella", "--carattere", "grande"},
         "=",
         6},
        {"table, 3 asked",
         {"--area", "divisioni", "--tipo", "2", "--righe", "5", "--colonne", "3", "--impaginazione",
          "tabella"},
         "=",
         3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QTemporaryDir cartella;
        ASSERT_TRUE(cartella.isValid());
        const QString nome = QDir(cartella.path()).filePath(QStringLiteral("classe.pdf"));
        std::vector<std::string> argomenti = c.argomenti;
        argomenti.insert(argomenti.end(), {"--seme", "27", "--pdf", nome.toStdString()});
        const test::EsitoCli esito = test::LanciaCli(argomenti);
        ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
        const auto pagine = test::ParoleDi(test::ContenutoDi(nome));
        ASSERT_FALSE(pagine.empty());
        // The signs of the first line: those at the least height.
        double alto = 1e9;
        // A sign counts whether it is printed as the case's own character or as U+2212, the minus
        // sign. yMax grows down the page, so the smallest one belongs to the top line.
        for (const ParolaStampata& p : pagine[0])
            if (p.testo == c.segno || p.testo == "\u2212") alto = std::min(alto, p.yMax);
        int primaRiga = 0;
        // Signs within one point of the top one are taken as the same line, and counting them
        // gives the exercises in the first row.
        for (const ParolaStampata& p : pagine[0])
            if ((p.testo == c.segno || p.testo == "\u2212") && std::abs(p.yMax - alto) < 1.0)
                ++primaRiga;
        // If no sign were found the count would be 0, and the test would go on to look for a
        // notice about 0 exercises.
        ASSERT_GT(primaRiga, 0);
        // The number in the notice must be the one counted on the page: with 6 asked and 4 found,
        // stderr has to say that 4 fit.
        if (primaRiga < c.chiesti) {
            // The text searched for starts at the comma, after the layout's name, so it serves the
            // column and table cases alike.
            EXPECT_NE(esito.errori.find(", a questa grandezza, entrano " +
                                        std::to_string(primaRiga) + " esercizi per riga"),
                      std::string::npos)
                << esito.errori;
        } else {
            EXPECT_EQ(esito.errori.find("entra"), std::string::npos) << esito.errori;
        }
    }
}

// The words of a text.
std::vector<std::string> Parole(const std::string& testo) {
    // Splits at spaces, CR, LF and form feeds. Runs of them give no empty words, which matters to
    // the caller: its test for a blank would also accept an empty word.
    std::vector<std::string> parole;
    std::string parola;
    // The added space closes the last word, which would otherwise be lost when the text does not
    // end in a separator.
    for (const char c : testo + " ") {
        if (c == ' ' || c == '\r' || c == '\n' || c == '\f') {
            if (!parola.empty()) parole.push_back(std::move(parola));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is gathered.
            parola.clear();
        } else {
            parola += c;
        }
    }
    return parole;
}

// --correzioni compatte: the correction file is the key of the whole set, sheet by sheet in
// order, each sheet's answers those of its correction text (where its worksheet has a
// blank), numbered from 1 to its number of exercises; several sheets share a page.
TEST(CorrezioniCompatte, OgniSchedaConLeRisposteDellaSuaCorrezione) {
    // The expected answers come from the tool's own text output, so the cases hold no answers
    // themselves. Rows and columns are kept as text for the command line and turned into numbers
    // just for the count of exercises.
    const struct {
        const char* area;
        int tipo;
        const char* righe;
        const char* colonne;
        int copie;
    } casi[] = {
        {"addizioni", 5, "10", "3", 12},
        {"sottrazioni", 10, "25", "4", 5},
        {"numeri", 3, "5", "2", 3},
        {"divisioni", 2, "3", "1", 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.area) + " " + std::to_string(c.tipo));
        const QTemporaryDir cartella;
        ASSERT_TRUE(cartella.isValid());
        const QString nome = QDir(cartella.path()).filePath(QStringLiteral("classe.pdf"));
        // Shared by the three runs below. The seed makes the worksheets, their corrections and the
        // compact key speak of the same exercises.
        const std::vector<std::string> base{
            "--area",    c.area,    "--tipo",  std::to_string(c.tipo),  "--righe", c.righe,
            "--colonne", c.colonne, "--copie", std::to_string(c.copie), "--seme",  "31"};
        auto conPdf = base;
        conPdf.insert(conPdf.end(), {"--pdf", nome.toStdString(), "--correzioni", "compatte"});
        ASSERT_EQ(test::LanciaCli(conPdf).codice, kUscitaRiuscita);
        const std::string fogli = test::LanciaCli(base).uscita;
        auto conCorrezione = base;
        conCorrezione.push_back("--correzione");
        const std::string correzioni = test::LanciaCli(conCorrezione).uscita;
        const int esercizi = std::stoi(c.righe) * std::stoi(c.colonne);

        // Each sheet's answers from its two texts.
        std::vector<std::vector<std::string>> attese;
        // Two positions, because an answer need not be as long as its blank and the two texts
        // drift apart.
        std::size_t da = 0, daC = 0;
        for (int k = 0; k < c.copie; ++k) {
            // A form feed stands between sheets; the last one may have none after it, so npos is
            // brought back to the end of the text.
            const std::size_t a = std::min(fogli.find('\f', da), fogli.size());
            const std::size_t aC = std::min(correzioni.find('\f', daC), correzioni.size());
            const auto f = Parole(fogli.substr(da, a - da));
            const auto r = Parole(correzioni.substr(daC, aC - daC));
            // Answers are matched to blanks by position, which works only if the two texts have
            // the same number of words. For "6 - 1 = ___" and "6 - 1 = 5" word 4 is the blank in
            // one and the answer in the other.
            ASSERT_EQ(f.size(), r.size());
            attese.emplace_back();
            for (std::size_t i = 0; i < f.size(); ++i) {
                // A word made of nothing but underscores is a blank; the word in the same place of
                // the correction is its answer.
                if (f[i].find_first_not_of('_') == std::string::npos) attese.back().push_back(r[i]);
            }
            da = a + 1;
            daC = aC + 1;
        }

        // The key as printed, in reading order.
        const auto pagine = test::ParoleDi(test::ContenutoDi(
            QDir(cartella.path()).filePath(QStringLiteral("classe-correzione.pdf"))));
        std::vector<std::string> lette;
        for (const auto& pagina : pagine) {
            // The order in which words are read from the PDF is not relied on, so a copy of the
            // page is sorted: by line first, where bottoms within one point count as the same
            // line, then from left to right.
            auto ordinate = pagina;
            std::stable_sort(ordinate.begin(), ordinate.end(), [](const auto& x, const auto& y) {
                if (std::abs(x.yMax - y.yMax) > 1.0) return x.yMax < y.yMax;
                return x.xMin < y.xMin;
            });
            for (const ParolaStampata& p : ordinate) lette.push_back(p.testo);
        }
        ASSERT_FALSE(lette.empty());
        EXPECT_EQ(lette.front(), "CORREZIONI");
        // Starts after the title, which has just been checked at index 0.
        std::size_t i = 1;
        for (int k = 0; k < c.copie; ++k) {
            SCOPED_TRACE("scheda " + std::to_string(k + 1));
            // Both words of the sheet's heading must exist before they are read.
            ASSERT_LT(i + 1, lette.size());
            EXPECT_EQ(lette[i], "Scheda");
            EXPECT_EQ(lette[i + 1], std::to_string(k + 1) + ":");
            i += 2;
            std::vector<std::string> risposte;
            int numero = 0;
            // Gathers one sheet's part of the key, up to the next heading or the end of the words.
            while (i < lette.size() && lette[i] != "Scheda") {
                const std::string& w = lette[i++];
                // A number with a bracket is a marker only if it is the next in sequence: after
                // "2)" just "3)" counts, and anything else but "/" is kept as an answer. A skipped
                // or repeated number therefore shows up as a wrong answer or a wrong count.
                if (w == std::to_string(numero + 1) + ")") {
                    ++numero;
                } else if (w != "/") {
                    risposte.push_back(w);
                }
                // A sheet going on on the next page says so.
                if (i + 2 < lette.size() && lette[i] == "Scheda" &&
                    lette[i + 1] == std::to_string(k + 1) && lette[i + 2] == "(segue):")
                    i += 3;
            }
            // Markers are counted apart from answers, since the number of answers need not be that
            // of the exercises.
            EXPECT_EQ(numero, esercizi);
            EXPECT_EQ(risposte, attese[static_cast<std::size_t>(k)]);
        }
        // Several sheets to a page: fewer pages than sheets once there are a few.
        if (c.copie >= 5) {
            // Reached by the cases with 12 and 5 sheets; with 3 or 1 a smaller number of pages is
            // not required.
            EXPECT_LT(pagine.size(), static_cast<std::size_t>(c.copie));
        }
    }
}

// --leggibilita alta: the high-legibility font and nothing else, lines at least 1.5 times
// 14 points apart, at most 3 exercises a row, gaps of 6 mm or more; the same sheet without
// it keeps the printer's font.
TEST(AltaLeggibilita, CarattereGrandezzaRigheESpazi) {
    // Points in a millimetre, about 2.83, since the word positions are in points.
    constexpr double kPt = 72.0 / 25.4;
    // The smallest and the largest size are both tried, and both are held to the line spacing of
    // 14 points.
    for (const char* carattere : {"piccolo", "grande"}) {
        SCOPED_TRACE(carattere);
        const QTemporaryDir cartella;
        ASSERT_TRUE(cartella.isValid());
        const QString alta = QDir(cartella.path()).filePath(QStringLiteral("alta.pdf"));
        const QString normale = QDir(cartella.path()).filePath(QStringLiteral("normale.pdf"));
        // Six columns are asked for so that the limit of three to a row has something to cut down.
        const std::vector<std::string> base{"--area",  "sottrazioni", "--tipo",      "2",
                                            "--righe", "25",          "--colonne",   "6",
                                            "--seme",  "8",           "--carattere", carattere};
        auto conAlta = base;
        conAlta.insert(conAlta.end(), {"--pdf", alta.toStdString(), "--leggibilita", "alta"});
        const test::EsitoCli esito = test::LanciaCli(conAlta);
        ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
        auto conNormale = base;
        conNormale.insert(conNormale.end(), {"--pdf", normale.toStdString()});
        ASSERT_EQ(test::LanciaCli(conNormale).codice, kUscitaRiuscita);

        // rfind from position 0 can match only at the start, so this asks whether the font's name
        // begins with the given text.
        for (const std::string& font : test::CaratteriDi(test::ContenutoDi(alta)))
            EXPECT_EQ(font.rfind("DejaVuSans", 0), 0u) << font;
        for (const std::string& font : test::CaratteriDi(test::ContenutoDi(normale)))
            EXPECT_EQ(font.find("DejaVu"), std::string::npos) << font;

        const auto pagine = test::ParoleDi(test::ContenutoDi(alta));
        ASSERT_FALSE(pagine.empty());
        // The "=" of each line, line by line.
        std::map<long, std::vector<ParolaStampata>> righe;
        // Rounding yMax brings the signs of one line under one key, and the map's order then gives
        // the lines from top to bottom.
        for (const ParolaStampata& p : pagine[0]) {
            if (p.testo == "=") righe[std::lround(p.yMax)].push_back(p);
        }
        // With a single line there would be no distance to check, and the loop would pass without
        // testing the spacing.
        ASSERT_GE(righe.size(), 2u);
        // Negative until a first line has been seen, because that line has none above it to be
        // measured from.
        double prima = -1;
        for (const auto& [y, uguali] : righe) {
            EXPECT_LE(uguali.size(), 3u) << "exercises on the line at " << y;
            if (prima >= 0) {
                // 1.5 x 14 is 21 points, and 20 is accepted: each position was rounded by up to
                // half a point, so the difference can come out one point short.
                EXPECT_GE(static_cast<double>(y) - prima, 1.5 * 14 - 1.0);
            }
            prima = static_cast<double>(y);
        }
        // Between two exercises of a line: from the blank's end to the next exercise's start.
        const long y0 = righe.begin()->first;
        std::vector<ParolaStampata> riga;
        for (const ParolaStampata& p : pagine[0]) {
            if (std::lround(p.yMax) == y0) riga.push_back(p);
        }
        // Sorted from left to right so that neighbours in the vector are neighbours on the page.
        std::sort(riga.begin(), riga.end(),
                  [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
        for (std::size_t i = 1; i < riga.size(); ++i) {
            // Only the gap after a blank separates two exercises; the words inside an exercise may
            // stand closer, so they are passed over.
            if (riga[i - 1].testo.find_first_not_of('_') != std::string::npos) continue;
            // 6 mm is about 17 points; half a point is allowed for.
            EXPECT_GE(riga[i].xMin - riga[i - 1].xMax, 6 * kPt - 0.5) << riga[i].testo;
        }
    }
}

// --un-file: one PDF, NOME.pdf, with the set's worksheets and then its corrections (or the
// compact key), each page as the pair of files has it; no NOME-correzione.pdf.
struct UnFile {
    // Used as the name of the test, so it must be unique and hold just letters, digits and
    // underscores.
    const char* nome;
    std::vector<std::string> argomenti;
};
void PrintTo(const UnFile& u, std::ostream* os) { *os << u.nome; }

class InUnFile : public testing::TestWithParam<UnFile> {};

// Splits the PDF's text at its form feeds. One at the very end adds no empty page, so "a\fb\f"
// gives two, while an empty page between two others is kept and the numbering holds.
std::vector<std::string> PagineDelTesto(const QString& pdf) {
    const std::string testo = test::TestoDelPdf(pdf);
    std::vector<std::string> pagine;
    for (std::size_t inizio = 0; inizio < testo.size();) {
        const std::size_t fine = std::min(testo.find('\f', inizio), testo.size());
        pagine.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return pagine;
}

// Writes the same set twice, as a pair of files and as one, and compares their text page by page.
TEST_P(InUnFile, LeSchedePoiLeCorrezioni) {
    const QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QDir qui(cartella.path());
    // Has no --area: each case supplies its own, together with its layout or kind of key.
    std::vector<std::string> base{"--tipo", "5",        "--righe", "25",     "--colonne",
                                  "4",      "--schede", "3",       "--seme", "12"};
    base.insert(base.end(), GetParam().argomenti.begin(), GetParam().argomenti.end());
    auto coppia = base;
    coppia.insert(coppia.end(), {"--pdf", qui.filePath("coppia.pdf").toStdString()});
    ASSERT_EQ(test::LanciaCli(coppia).codice, kUscitaRiuscita);
    auto uno = base;
    uno.insert(uno.end(), {"--pdf", qui.filePath("uno.pdf").toStdString(), "--un-file"});
    const test::EsitoCli esito = test::LanciaCli(uno);
    ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
    // The whole of stdout is compared, so a mention of a second file would fail here.
    EXPECT_EQ(esito.uscita, "Scritto " + qui.filePath("uno.pdf").toStdString() + "\n");
    EXPECT_FALSE(qui.exists(QStringLiteral("uno-correzione.pdf")));

    const auto schede = PagineDelTesto(qui.filePath("coppia.pdf"));
    const auto correzioni = PagineDelTesto(qui.filePath("coppia-correzione.pdf"));
    const auto tutte = PagineDelTesto(qui.filePath("uno.pdf"));
    ASSERT_GE(schede.size(), 3u);
    // Fatal, because the loop below relies on the sum to stay within the two lists.
    ASSERT_EQ(tutte.size(), schede.size() + correzioni.size());
    for (std::size_t p = 0; p < tutte.size(); ++p) {
        // With 3 worksheet pages, page index 2 is compared with the last of them and index 3 with
        // the first correction.
        EXPECT_EQ(tutte[p], p < schede.size() ? schede[p] : correzioni[p - schede.size()])
            << "page " << p + 1;
    }
}

// The first case sets no layout, which makes it a test of the default one. The key may take a
// different number of pages from the worksheets, so the test adds up the two page counts and does
// not double one.
INSTANTIATE_TEST_SUITE_P(
    Impaginazioni, InUnFile,
    testing::Values(UnFile{"tabella", {"--area", "addizioni"}},
                    UnFile{"colonna", {"--area", "sottrazioni", "--impaginazione", "colonna"}},
                    UnFile{"stampa", {"--area", "addizioni", "--impaginazione", "stampa"}},
                    UnFile{"compatte", {"--area", "addizioni", "--correzioni", "compatte"}},
                    UnFile{"leggibile",
                           {"--area", "moltiplicazioni", "--impaginazione", "colonna",
                            "--leggibilita", "alta"}}),
    [](const testing::TestParamInfo<UnFile>& u) { return std::string(u.param.nome); });

}  // namespace
}  // namespace schede::cli
