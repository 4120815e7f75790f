// SPDX-License-Identifier: GPL-3.0-or-later

// Class sets on standard output: --copie N writes N different sheets separated by form feeds,
// reproducible with --seme; bad values are refused in Italian with exit code 2.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/exercises/finestre.h"
#include "tests/extras/finestre_di_prova.h"
#include "tests/extras/serie.h"
#include "tests/support/lancia.h"
#include "tests/support/testo_scheda.h"
#include "tools/cli/riga_di_comando.h"

namespace schede::cli {
namespace {

using Esito = test::EsitoCli;
using test::Dividi;
using test::Lancia;
using test::Somma;
using test::SommeDellaScheda;

// Runs kind 1 of the test area once and takes the output apart: four sheets, the expected heading
// on each, then the sums cell by cell. The exit code is asserted first, with the error text
// attached, so a refused command line shows its own message instead of a puzzling count of sheets.
TEST(Serie, CopiesAreDifferentSheetsSeparatedByFormFeeds) {
    const Esito esito = Lancia({"--area", "prova", "--tipo", "1", "--righe", "3", "--colonne", "2",
                                "--seme", "11", "--copie", "4"});
    ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
    EXPECT_TRUE(esito.errori.empty());
    const std::vector<std::string> schede = Dividi(esito.uscita, '\f');
    ASSERT_EQ(schede.size(), 4u) << "three form feeds between four sheets, none after the last";
    std::set<std::string> diverse;
    for (const std::string& scheda : schede) {
        EXPECT_EQ(test::Scomponi(scheda).messaggio, "ESEGUI LE ADDIZIONI");
        const std::vector<Somma> somme = SommeDellaScheda(scheda);
        // Three rows of two columns make six sums a sheet.
        ASSERT_EQ(somme.size(), 6u);
        // Without --correzione the place of the result holds six underscores, never a number.
        for (const Somma& s : somme) EXPECT_EQ(s.risultato, "______");
        // The whole text of the sheet is the key, so two sheets count as equal only when they
        // match to the last character.
        diverse.insert(scheda);
    }
    EXPECT_EQ(diverse.size(), 4u);
}

// Pairs the questions of one run with the answers of another. The two command lines differ only in
// --correzione; the shared seed 2024 is what makes sheet k and cell i comparable by position.
TEST(Serie, TheCorrectionsOfASetAnswerItsSheetsInTheSameOrder) {
    const std::vector<std::string> base{"--area",    "prova", "--tipo", "1",    "--righe", "5",
                                        "--colonne", "3",     "--seme", "2024", "--copie", "7"};
    auto conCorrezione = base;
    conCorrezione.push_back("--correzione");
    const Esito schede = Lancia(base);
    const Esito correzioni = Lancia(conCorrezione);
    ASSERT_EQ(schede.codice, kUscitaRiuscita) << schede.errori;
    ASSERT_EQ(correzioni.codice, kUscitaRiuscita) << correzioni.errori;
    const auto s = Dividi(schede.uscita, '\f');
    const auto c = Dividi(correzioni.uscita, '\f');
    // Both counts are asserted before the loop, because the index k is bounded by s alone and is
    // used on c as well.
    ASSERT_EQ(s.size(), 7u);
    ASSERT_EQ(c.size(), 7u);
    for (std::size_t k = 0; k < s.size(); ++k) {
        const auto domande = SommeDellaScheda(s[k]);
        const auto risposte = SommeDellaScheda(c[k]);
        // ASSERT rather than EXPECT: the inner loop reads risposte up to the size of domande.
        ASSERT_EQ(domande.size(), risposte.size()) << "sheet " << k + 1;
        for (std::size_t i = 0; i < domande.size(); ++i) {
            EXPECT_EQ(domande[i].a, risposte[i].a) << "sheet " << k + 1 << " cell " << i + 1;
            EXPECT_EQ(domande[i].b, risposte[i].b) << "sheet " << k + 1 << " cell " << i + 1;
            // The operands were compared as text above; here they become numbers. std::stoi throws
            // on text with no leading number, so an answer left as underscores fails the test too.
            EXPECT_EQ(std::stoi(risposte[i].risultato),
                      std::stoi(risposte[i].a) + std::stoi(risposte[i].b));
        }
    }
}

// Ties three runs together: a set repeats itself under one seed, its first sheet is what the same
// command writes without --copie, and --copie 1 changes nothing in the output.
TEST(Serie, TheSameSeedGivesTheSameSetAndTheFirstSheetIsTheSingleSheet) {
    const std::vector<std::string> base{"--area", "prova", "--tipo", "1", "--seme", "77"};
    auto serie = base;
    // The option is appended at the end, so the positions of the earlier arguments stay as they
    // are in base.
    serie.insert(serie.end(), {"--copie", "5"});
    const Esito primo = Lancia(serie);
    const Esito secondo = Lancia(serie);
    ASSERT_EQ(primo.codice, kUscitaRiuscita);
    EXPECT_EQ(primo.uscita, secondo.uscita);
    EXPECT_EQ(Dividi(primo.uscita, '\f').front(), Lancia(base).uscita);
    auto uno = base;
    uno.insert(uno.end(), {"--copie", "1"});
    EXPECT_EQ(Lancia(uno).uscita, Lancia(base).uscita);
    auto altroSeme = serie;
    // Position 5 is the value after --seme: --area, prova, --tipo, 1, --seme, 77. An argument
    // added before it would shift this index.
    altroSeme[5] = "78";
    EXPECT_NE(Lancia(altroSeme).uscita, primo.uscita);
}

TEST(Serie, AKindWithFewSheetsStillGivesDifferentOnes) {
    // Kind 2 with 3 rows of 1 column has exactly eight sheets: drawn freely, eight in a row
    // would almost never all differ.
    for (const char* seme : {"1", "2", "3", "4", "5"}) {
        const Esito esito = Lancia({"--area", "prova", "--tipo", "2", "--righe", "3", "--colonne",
                                    "1", "--copie", "8", "--seme", seme});
        ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
        const auto schede = Dividi(esito.uscita, '\f');
        // Eight copies out of eight possible sheets: a set of size 8 means that each possible
        // sheet came out exactly once, for each of the five seeds.
        EXPECT_EQ(std::set<std::string>(schede.begin(), schede.end()).size(), 8u)
            << "seed " << seme;
    }
    // A ninth cannot differ: the set is still written, whole.
    const Esito nove = Lancia({"--area", "prova", "--tipo", "2", "--righe", "3", "--colonne", "1",
                               "--copie", "9", "--seme", "1"});
    // Running out of different sheets is no error: the exit code is still the successful one.
    ASSERT_EQ(nove.codice, kUscitaRiuscita);
    const auto schede = Dividi(nove.uscita, '\f');
    EXPECT_EQ(schede.size(), 9u);
    // Nine sheets with eight different texts: exactly one text appears twice, and none of the
    // eight is left out.
    EXPECT_EQ(std::set<std::string>(schede.begin(), schede.end()).size(), 8u);
}

// The upper end of the accepted range; 41 is among the refused values below. No seed is given, so
// only the number of sheets is checked and not their content.
TEST(Serie, FortyCopiesIsTheMost) {
    const Esito esito = Lancia({"--area", "prova", "--tipo", "1", "--copie", "40"});
    ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
    EXPECT_EQ(Dividi(esito.uscita, '\f').size(), 40u);
}

// One refused command line. The arguments are added to a valid beginning, and messaggio is a piece
// of the expected error text, not the whole of it.
struct CasoErrato {
    const char* nome;
    std::vector<std::string> argomenti;
    const char* messaggio;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoErrato. It makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const CasoErrato& caso, std::ostream* os) { *os << caso.nome; }

class SerieErrataTest : public testing::TestWithParam<CasoErrato> {};

TEST_P(SerieErrataTest, RefusesWithAnItalianMessageAndExitCodeTwo) {
    const CasoErrato& caso = GetParam();
    // These four arguments are accepted on their own, as the tests above show, so a refusal can
    // only come from what the case adds.
    std::vector<std::string> argomenti{"--area", "prova", "--tipo", "1"};
    argomenti.insert(argomenti.end(), caso.argomenti.begin(), caso.argomenti.end());
    const Esito esito = Lancia(argomenti);
    EXPECT_EQ(esito.codice, kUscitaUsoErrato);
    // Nothing may reach standard output when the command is refused, not even a first sheet.
    EXPECT_TRUE(esito.uscita.empty());
    EXPECT_NE(esito.errori.find(caso.messaggio), std::string::npos) << esito.errori;
}

// The values 0 and 41 stand just outside the range from 1 to 40. An option given as "--copie=" has
// an empty value and gets the range message, while a bare "--copie" has no value and gets another
// one. A name such as ".pdf" is refused although it ends in .pdf, because nothing comes before the
// extension. The field nome becomes the end of the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casi, SerieErrataTest,
    testing::Values(
        CasoErrato{"CopiesZero", {"--copie", "0"}, "le copie vanno da 1 a 40, non 0"},
        CasoErrato{"CopiesTooMany", {"--copie", "41"}, "le copie vanno da 1 a 40, non 41"},
        CasoErrato{"CopiesNegative", {"--copie=-3"}, "le copie vanno da 1 a 40, non -3"},
        CasoErrato{"CopiesNotANumber", {"--copie", "trenta"}, "le copie vanno da 1 a 40"},
        CasoErrato{"CopiesNotWhole", {"--copie", "2,5"}, "le copie vanno da 1 a 40"},
        CasoErrato{"CopiesEmpty", {"--copie="}, "le copie vanno da 1 a 40"},
        CasoErrato{"CopiesWithoutValue", {"--copie"}, "manca il valore dell'opzione --copie"},
        CasoErrato{"PdfWithoutValue", {"--pdf"}, "manca il valore dell'opzione --pdf"},
        CasoErrato{"PdfNotEndingInPdf",
                   {"--pdf", "classe.txt"},
                   "il nome del file PDF deve finire con .pdf, non classe.txt"},
        CasoErrato{"PdfOnlyTheExtension", {"--pdf", ".pdf"}, "deve finire con .pdf"},
        CasoErrato{"PdfFolderOnly", {"--pdf", "cartella/.pdf"}, "deve finire con .pdf"},
        CasoErrato{"PdfEmpty", {"--pdf="}, "deve finire con .pdf"},
        CasoErrato{"PdfWithCorrection",
                   {"--pdf", "classe.pdf", "--correzione"},
                   "--correzione non serve"}),
    [](const testing::TestParamInfo<CasoErrato>& parametro) { return parametro.param.nome; });

TEST(Serie, HelpNamesTheNewOptions) {
    // Asking for help is a success, and its text is looked for on standard output, not among the
    // errors.
    const Esito esito = Lancia({"--help"});
    EXPECT_EQ(esito.codice, kUscitaRiuscita);
    EXPECT_NE(esito.uscita.find("--copie N"), std::string::npos);
    EXPECT_NE(esito.uscita.find("--pdf NOME.pdf"), std::string::npos);
    EXPECT_NE(esito.uscita.find("NOME-correzione.pdf"), std::string::npos);
}

// Every kind of the program's own areas.
TEST(Serie, EveryKindGivesADifferentSetWhoseFirstSheetIsTheSingleOne) {
    // The list is also handed to Lancia below, so that the areas named on the command line are the
    // ones being walked here.
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (std::size_t i = 0; i < finestra.generatori.size(); ++i) {
            // Kinds are numbered from 1 on the command line, while i starts from 0: the first
            // generator is --tipo 1.
            const std::vector<std::string> base{"--area",    std::string(finestra.area),
                                                "--tipo",    std::to_string(i + 1),
                                                "--righe",   "3",
                                                "--colonne", "2",
                                                "--seme",    "5"};
            auto serie = base;
            serie.insert(serie.end(), {"--copie", "6"});
            const Esito esito = Lancia(serie, FinestreStampa());
            ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
            const auto schede = Dividi(esito.uscita, '\f');
            ASSERT_EQ(schede.size(), 6u);
            // Six copies must give six different texts even on a small sheet of 3 rows by 2
            // columns; the area and kind are printed because one test covers them all.
            EXPECT_EQ(std::set<std::string>(schede.begin(), schede.end()).size(), 6u)
                << finestra.area << " " << i + 1;
            EXPECT_EQ(schede.front(), Lancia(base, FinestreStampa()).uscita);
        }
    }
}

}  // namespace
}  // namespace schede::cli
