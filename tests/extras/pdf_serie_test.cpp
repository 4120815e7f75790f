// SPDX-License-Identifier: GPL-3.0-or-later

// Class sets as PDF files: NOME.pdf with the worksheets and NOME-correzione.pdf with their
// corrections, as the printer prints them, read back with pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/spezza_righe.h"
#include "engine/exercises/finestre.h"
#include "tests/extras/finestre_di_prova.h"
#include "tests/extras/serie.h"
#include "tests/support/lancia.h"
#include "tests/support/leggi_pdf.h"
#include "tools/cli/riga_di_comando.h"

namespace schede::cli {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using Esito = test::EsitoCli;
using test::Dividi;
using test::Lancia;
using test::Parole;
using test::RigheDelPdf;
using test::RigheDelTesto;
using test::SommeStampate;
using test::TestoDelPdf;

// The pages of a PDF grouped by sheet: a sheet starts on the page whose first line is
// "Scheda K di N" and goes on over the pages that follow without one.
std::vector<std::string> SchedeDelPdf(const QString& percorso, int n) {
    // The split is made at the form feeds that pdftotext puts after a page, so the last page is
    // followed by one more piece that belongs to no page.
    std::vector<std::string> pagine = Dividi(TestoDelPdf(percorso), '\f');
    // Only that final piece is dropped, and only when it holds no word. A blank page earlier in
    // the file stays in the list and is treated below as a page without a heading.
    if (!pagine.empty() && Parole(pagine.back()).empty()) pagine.pop_back();
    std::vector<std::string> schede;
    const std::regex testa(R"(Scheda (\d+) di (\d+))");
    for (const std::string& pagina : pagine) {
        // A page with no line break gives npos here, and substr then takes the whole page as its
        // first line.
        const std::string primaRiga = pagina.substr(0, pagina.find('\n'));
        std::smatch trovata;
        // regex_match wants the whole line to fit: "Scheda 3 di 30" opens a sheet, while the same
        // words followed by anything else do not.
        if (std::regex_match(primaRiga, trovata, testa)) {
            // The size is read before the page is added, so headings must count 1, 2, 3 with no
            // gap or repeat: with two sheets gathered, the next heading has to say 3. A mismatch
            // is reported but the page is still added, and the callers check the total themselves.
            EXPECT_EQ(std::stoi(trovata[1]), int(schede.size()) + 1) << primaRiga;
            EXPECT_EQ(std::stoi(trovata[2]), n) << primaRiga;
            schede.push_back(pagina);
        } else {
            EXPECT_FALSE(schede.empty()) << "the first page has no heading: " << primaRiga;
            // On a continuation page the word may not appear at all. A heading pushed down from
            // the first line would otherwise be swallowed into the previous sheet unnoticed.
            EXPECT_EQ(pagina.find("Scheda "), std::string::npos) << "a heading inside a page";
            // The check above does not stop the function, so back() still has to be guarded for a
            // PDF whose first page has no heading. That page is then left out.
            if (!schede.empty()) schede.back() += "\n" + pagina;
        }
    }
    return schede;
}

// Joins the name to the folder without looking at the disk, so it also serves for files the
// program has yet to write and for paths meant to fail. The result is UTF-8, the form the argument
// lists take.
std::string Percorso(const QTemporaryDir& cartella, const char* nome) {
    return QDir(cartella.path()).filePath(QString::fromUtf8(nome)).toStdString();
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder that is
// deleted with its contents at the end. That is why several tests can use the name "classe.pdf"
// without meeting each other's files.
class PdfSerieTest : public testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a folder
    // that could not be created.
    void SetUp() override { ASSERT_TRUE(m_cartella.isValid()); }
    QTemporaryDir m_cartella;
};

// Two independent checks are made on one run: the PDF text must equal the plain text output once
// wrapped, and the sums read from each worksheet are worked out again here and compared with the
// correction.
TEST_F(PdfSerieTest, ThirtyWorksheetsAndThirtyCorrectionsMatchPairByPair) {
    // The seed is fixed because this list is run three times, for the PDFs, for the plain text and
    // for the text with corrections, and the three runs must draw the same exercises.
    const std::vector<std::string> base{"--area",    "prova", "--tipo", "1",  "--righe", "25",
                                        "--colonne", "6",     "--seme", "30", "--copie", "30"};
    auto conPdf = base;
    // Only the worksheet's name is given. The program derives the other one by putting
    // "-correzione" before the extension.
    conPdf.insert(conPdf.end(),
                  {"--impaginazione", "stampa", "--pdf", Percorso(m_cartella, "classe.pdf")});
    const Esito esito = Lancia(conPdf);
    ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
    EXPECT_TRUE(esito.errori.empty()) << esito.errori;

    const QString nomeScheda = QString::fromStdString(Percorso(m_cartella, "classe.pdf"));
    const QString nomeCorrezione =
        QString::fromStdString(Percorso(m_cartella, "classe-correzione.pdf"));
    const auto schede = SchedeDelPdf(nomeScheda, 30);
    const auto correzioni = SchedeDelPdf(nomeCorrezione, 30);
    // These sizes are fatal checks because the loop below indexes all four lists up to 29 without
    // looking at their length.
    ASSERT_EQ(schede.size(), 30u);
    ASSERT_EQ(correzioni.size(), 30u);

    // The same set as text: each PDF sheet is that text as the printer wraps it.
    const auto testi = Dividi(Lancia(base).uscita, '\f');
    auto conCorrezione = base;
    conCorrezione.push_back("--correzione");
    const auto testiCorrezione = Dividi(Lancia(conCorrezione).uscita, '\f');
    ASSERT_EQ(testi.size(), 30u);
    ASSERT_EQ(testiCorrezione.size(), 30u);

    for (std::size_t k = 0; k < 30; ++k) {
        // The heading is put in front of the expected text because the text output does not carry
        // it. k counts from 0 and the headings from 1, so k = 4 expects "Scheda 5 di 30".
        const std::string testa = "Scheda " + std::to_string(k + 1) + " di 30\r\n";
        // Worksheets are wrapped at 100 characters and corrections at 90, so the two expected
        // texts cannot share one width.
        EXPECT_EQ(RigheDelTesto(schede[k]), RigheDelTesto(testa + SpezzaRighe(testi[k], 100)))
            << "worksheet " << k + 1;
        EXPECT_EQ(RigheDelTesto(correzioni[k]),
                  RigheDelTesto(testa + SpezzaRighe(testiCorrezione[k], 90)))
            << "correction " << k + 1;

        const auto domande = SommeStampate(schede[k]);
        const auto risposte = SommeStampate(correzioni[k]);
        // 25 rows of 6 columns make 150 sums per sheet. The count is fatal since the loop pairs
        // question i with answer i, and a missing sum would shift all those after it.
        ASSERT_EQ(domande.size(), 25u * 6u) << "worksheet " << k + 1;
        ASSERT_EQ(risposte.size(), domande.size()) << "correction " << k + 1;
        for (std::size_t i = 0; i < domande.size(); ++i) {
            // npos means that no character other than an underscore was found: the worksheet must
            // leave the result blank.
            EXPECT_EQ(domande[i].risultato.find_first_not_of('_'), std::string::npos);
            const int a = std::stoi(domande[i].a), b = std::stoi(domande[i].b);
            EXPECT_EQ(std::stoi(risposte[i].a), a) << "sheet " << k + 1 << " cell " << i + 1;
            EXPECT_EQ(std::stoi(risposte[i].b), b) << "sheet " << k + 1 << " cell " << i + 1;
            // The result is compared as text and not as a number, so a leading zero or a stray
            // character would fail even where the value is right.
            EXPECT_EQ(risposte[i].risultato, std::to_string(a + b))
                << "sheet " << k + 1 << " cell " << i + 1;
        }
    }
}

TEST_F(PdfSerieTest, TheSameSeedGivesTheSameFilesText) {
    // The lambda uses a non-fatal check: a run that fails is reported, and the other runs and
    // comparisons still take place.
    const auto lancia = [&](const char* nome, const char* seme) {
        const Esito esito = Lancia({"--area", "prova", "--tipo", "1", "--copie", "4", "--seme",
                                    seme, "--pdf", Percorso(m_cartella, nome)});
        EXPECT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
    };
    lancia("uno.pdf", "8");
    lancia("due.pdf", "8");
    // The third file, with another seed, shows that the equalities below mean something: a program
    // that ignored --seme would pass them and fail the two EXPECT_NE.
    lancia("tre.pdf", "9");
    const auto testo = [&](const char* nome) {
        // Text is compared and not the files' bytes, since a PDF can also record things that
        // change from run to run, such as its creation time.
        return TestoDelPdf(QString::fromStdString(Percorso(m_cartella, nome)));
    };
    EXPECT_EQ(testo("uno.pdf"), testo("due.pdf"));
    EXPECT_EQ(testo("uno-correzione.pdf"), testo("due-correzione.pdf"));
    EXPECT_NE(testo("uno.pdf"), testo("tre.pdf"));
    EXPECT_NE(testo("uno-correzione.pdf"), testo("tre-correzione.pdf"));
}

// --copie is left out, and the expected lines are the bare text with nothing in front, so a
// "Scheda 1 di 1" line would make the comparison fail.
TEST_F(PdfSerieTest, ASingleSheetWritesBothFilesWithoutAHeading) {
    const std::vector<std::string> base{"--area", "prova",     "--tipo", "1",      "--righe",
                                        "10",     "--colonne", "5",      "--seme", "12"};
    auto conPdf = base;
    // The capital extension is deliberate input: it must be accepted and carried over as typed,
    // giving "Scheda-correzione.PDF" for the second file.
    conPdf.insert(conPdf.end(),
                  {"--impaginazione", "stampa", "--pdf", Percorso(m_cartella, "Scheda.PDF")});
    const Esito esito = Lancia(conPdf);
    ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
    auto conCorrezione = base;
    conCorrezione.push_back("--correzione");
    const QString scheda = QString::fromStdString(Percorso(m_cartella, "Scheda.PDF"));
    const QString correzione =
        QString::fromStdString(Percorso(m_cartella, "Scheda-correzione.PDF"));
    EXPECT_EQ(RigheDelPdf(scheda), RigheDelTesto(SpezzaRighe(Lancia(base).uscita, 100)));
    EXPECT_EQ(RigheDelPdf(correzione),
              RigheDelTesto(SpezzaRighe(Lancia(conCorrezione).uscita, 90)));
    // 5 columns do not fit in 100 characters: the printout breaks the rows, at other places
    // in the correction.
    EXPECT_NE(RigheDelPdf(scheda).size(), RigheDelTesto(Lancia(base).uscita).size());
}

TEST_F(PdfSerieTest, ThePdfIsInThePrintersFont) {
    const Esito esito = Lancia({"--area", "prova", "--tipo", "1", "--seme", "1", "--pdf",
                                Percorso(m_cartella, "font.pdf")});
    ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
    for (const char* nome : {"font.pdf", "font-correzione.pdf"}) {
        const auto caratteri = test::CaratteriDi(
            test::ContenutoDi(QString::fromStdString(Percorso(m_cartella, nome))));
        // A substring is looked for because an embedded font's name in a PDF often has a subset
        // tag in front and a style after it.
        EXPECT_THAT(caratteri, Contains(HasSubstr("LiberationSans"))) << nome;
    }
}

TEST_F(PdfSerieTest, AnExistingFileIsReplacedWhole) {
    const std::string nome = Percorso(m_cartella, "vecchia.pdf");
    {
        // The inner block closes the file, and so flushes it, before the program is started on the
        // same path.
        QFile vecchio(QString::fromStdString(nome));
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write(
            "non un PDF, e molto più lungo di quanto serva per capire se è stato "
            "sostituito per intero oppure scritto sopra solo in parte");
    }
    const Esito esito = Lancia({"--area", "prova", "--tipo", "1", "--pdf", nome});
    ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
    QFile nuovo(QString::fromStdString(nome));
    ASSERT_TRUE(nuovo.open(QIODevice::ReadOnly));
    const QByteArray contenuto = nuovo.readAll();
    // "%PDF" is the signature a PDF file begins with. Together with the next check it asks for a
    // new beginning and for no trace of the old words.
    EXPECT_TRUE(contenuto.startsWith("%PDF"));
    EXPECT_FALSE(contenuto.contains("sostituito per intero"));
}

TEST_F(PdfSerieTest, AFolderThatDoesNotExistGivesAMessageAndNoFile) {
    // The folder "manca" is never created, so the path is well formed but its parent is missing.
    const std::string nome = Percorso(m_cartella, "manca/classe.pdf");
    const Esito esito = Lancia({"--area", "prova", "--tipo", "1", "--copie", "3", "--pdf", nome});
    EXPECT_EQ(esito.codice, kUscitaErrore);
    EXPECT_TRUE(esito.uscita.empty()) << esito.uscita;
    EXPECT_NE(esito.errori.find("non è stato possibile scrivere il file"), std::string::npos)
        << esito.errori;
    EXPECT_NE(esito.errori.find("non esiste"), std::string::npos) << esito.errori;
    // The folder must be wholly empty, which also rules out that the program created "manca" on
    // its own to make room for the file.
    EXPECT_TRUE(QDir(m_cartella.path()).isEmpty());
}

// The two files stand or fall together: a failure on the second must leave the first as it was
// before the run, not replaced by a worksheet that has no correction.
TEST_F(PdfSerieTest, WhenTheCorrectionCannotBeWrittenTheWorksheetIsNotWrittenEither) {
    const QDir cartella(m_cartella.path());
    // A folder where the correction should go, and an earlier worksheet file.
    ASSERT_TRUE(cartella.mkdir(QStringLiteral("classe-correzione.pdf")));
    {
        QFile vecchio(cartella.filePath(QStringLiteral("classe.pdf")));
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("scheda di ieri");
    }
    const Esito esito = Lancia({"--area", "prova", "--tipo", "1", "--copie", "2", "--pdf",
                                Percorso(m_cartella, "classe.pdf")});
    EXPECT_EQ(esito.codice, kUscitaErrore);
    // The message has to name the file that failed, which is the correction and not the name given
    // on the command line.
    EXPECT_NE(esito.errori.find("classe-correzione.pdf"), std::string::npos) << esito.errori;
    QFile vecchio(cartella.filePath(QStringLiteral("classe.pdf")));
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    // The full old content is compared, so an emptied or half-written worksheet fails as well as a
    // replaced one.
    EXPECT_EQ(vecchio.readAll(), QByteArray("scheda di ieri"));
    // No temporary file is left beside them.
    EXPECT_EQ(cartella.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("classe-correzione.pdf"), QStringLiteral("classe.pdf")}));
}

// Every file fault is told in Italian, with the reason the system gave, and leaves no file.
struct GuastoDelFile {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* nome;
    std::string percorso;  // relative to the test's folder, or absolute
    // Must be the complete reason: the test looks for it between ": " and the end of the line.
    const char* motivo;
    bool solaLettura = false;  // in a read-only tmpfs mounted at "solalettura"
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing case would be described by the raw bytes of the struct.
void PrintTo(const GuastoDelFile& g, std::ostream* os) { *os << g.nome; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one PdfSerieTest already has.
class PdfGuastoTest : public PdfSerieTest, public testing::WithParamInterface<GuastoDelFile> {};

TEST_P(PdfGuastoTest, IsToldInItalianWithItsReason) {
    const GuastoDelFile& guasto = GetParam();
    // Made for all the cases, though only "IsAFolder" aims at it, so that a single expected
    // listing can serve them all.
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir(QStringLiteral("cartella.pdf")));
    const std::string nome = guasto.percorso.starts_with('/')
                                 ? guasto.percorso
                                 : Percorso(m_cartella, guasto.percorso.c_str());
    QStringList attese{QStringLiteral("cartella.pdf")};
    const QByteArray montaggio = QFile::encodeName(m_cartella.path() + "/solalettura");
    if (guasto.solaLettura) {
        ASSERT_TRUE(QDir(m_cartella.path()).mkdir(QStringLiteral("solalettura")));
        // A read-only mount refuses writing even to root, which permission bits would not do.
        // Mounting needs privileges that a test run may lack, and then the case is skipped and not
        // failed.
        if (::mount("tmpfs", montaggio.constData(), "tmpfs", MS_RDONLY, "size=16k") != 0) {
            GTEST_SKIP() << "no tmpfs can be mounted here (" << errno << ")";
        }
        // The list grows in step with what the test itself puts in the folder. Anything beyond it
        // at the end was left by the program.
        attese.append(QStringLiteral("solalettura"));
    }
    const Esito esito = Lancia({"--area", "prova", "--tipo", "1", "--pdf", nome});
    // Unmounted before any check, because the temporary folder cannot be deleted while something
    // is mounted inside it. MNT_DETACH detaches the mount even if it is still busy.
    if (guasto.solaLettura) ::umount2(montaggio.constData(), MNT_DETACH);
    EXPECT_EQ(esito.codice, kUscitaErrore);
    EXPECT_TRUE(esito.uscita.empty()) << esito.uscita;
    EXPECT_THAT(esito.errori, HasSubstr("non è stato possibile scrivere il file "));
    EXPECT_THAT(esito.errori, HasSubstr(std::string(": ") + guasto.motivo + "\n"));
    EXPECT_THAT(esito.errori, testing::Not(HasSubstr("("))) << "no reason in Qt's English";
    // Hidden entries are listed too, so a leftover temporary file beginning with a dot would show.
    // Sorting by name puts "cartella.pdf" before "solalettura", the order in which attese was
    // filled.
    EXPECT_EQ(QDir(m_cartella.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              attese);
}

// Each case provokes a different system error. /dev/null is a device, so nothing can lie beneath
// it, and 300 letters plus ".pdf" make 304 bytes, over the 255 that common Linux file systems
// allow for a name. The last argument turns the struct's name field into the case's name in the
// test report.
INSTANTIATE_TEST_SUITE_P(
    Casi, PdfGuastoTest,
    testing::Values(
        GuastoDelFile{"FolderMissing", "manca/classe.pdf", "la cartella non esiste"},
        GuastoDelFile{"NotAFolder", "/dev/null/x.pdf", "una parte del percorso non è una cartella"},
        GuastoDelFile{"IsAFolder", "cartella.pdf", "con quel nome c'è già una cartella"},
        GuastoDelFile{"NameTooLong", std::string(300, 'n') + ".pdf", "il nome è troppo lungo"},
        GuastoDelFile{"ReadOnlyDisk", "solalettura/classe.pdf", "il disco è di sola lettura",
                      true}),
    [](const testing::TestParamInfo<GuastoDelFile>& parametro) { return parametro.param.nome; });

// Every kind of the program's own areas: each PDF sheet is its text as printed.
TEST_F(PdfSerieTest, EveryKindIsPrintedToPdfAsItsText) {
    for (const FinestraStampa& finestra : FinestreStampa()) {
        // Kinds are numbered from 1 on the command line while generatori is indexed from 0, so i =
        // 4 runs --tipo 5.
        for (std::size_t i = 0; i < finestra.generatori.size(); ++i) {
            const std::string tipo = std::to_string(i + 1);
            // Area and kind together keep the names apart, since all the PDFs of this test end up
            // in one folder.
            const std::string nome = std::string(finestra.area) + tipo + ".pdf";
            const std::vector<std::string> base{"--area",    std::string(finestra.area),
                                                "--tipo",    tipo,
                                                "--righe",   "10",
                                                "--colonne", "6",
                                                "--seme",    "99",
                                                "--copie",   "2"};
            auto conPdf = base;
            conPdf.insert(conPdf.end(), {"--impaginazione", "stampa", "--pdf",
                                         Percorso(m_cartella, nome.c_str())});
            // The windows are passed explicitly here. The runs above that ask for the area "prova"
            // leave this argument out.
            const Esito esito = Lancia(conPdf, FinestreStampa());
            // A run that fails ends the whole test, so the kinds after it are not tried. The text
            // comparisons below do not stop it, and print the file name to tell which kind
            // differs.
            ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
            auto conCorrezione = base;
            conCorrezione.push_back("--correzione");
            const auto testi = Dividi(Lancia(base, FinestreStampa()).uscita, '\f');
            const auto testiCorrezione =
                Dividi(Lancia(conCorrezione, FinestreStampa()).uscita, '\f');
            const QString percorso = QString::fromStdString(Percorso(m_cartella, nome.c_str()));
            // QString::replace changes the string in place, so the worksheet's path is copied
            // first and stays usable.
            QString correzione = percorso;
            correzione.replace(QStringLiteral(".pdf"), QStringLiteral("-correzione.pdf"));
            const auto schede = SchedeDelPdf(percorso, 2);
            const auto correzioni = SchedeDelPdf(correzione, 2);
            ASSERT_EQ(schede.size(), 2u) << nome;
            ASSERT_EQ(correzioni.size(), 2u) << nome;
            for (std::size_t k = 0; k < 2; ++k) {
                const std::string testa = "Scheda " + std::to_string(k + 1) + " di 2\r\n";
                EXPECT_EQ(RigheDelTesto(schede[k]),
                          RigheDelTesto(testa + SpezzaRighe(testi[k], 100)))
                    << nome;
                EXPECT_EQ(RigheDelTesto(correzioni[k]),
                          RigheDelTesto(testa + SpezzaRighe(testiCorrezione[k], 90)))
                    << nome;
            }
        }
    }
}

}  // namespace
}  // namespace schede::cli
