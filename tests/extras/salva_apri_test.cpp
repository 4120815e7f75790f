// SPDX-License-Identifier: GPL-3.0-or-later

// Kept sheets on the command line, each run a process of its own: a set kept with --salva and
// made again with --apri is the same PDF text on the same pages, its page choices too, every
// sheet of it is the one its seed makes alone, and a spoilt file opens nothing and overwrites
// nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <string>
#include <vector>

#include "engine/core/file_scheda.h"
#include "engine/exercises/finestre.h"
#include "tests/support/leggi_pdf.h"

namespace schede {
namespace {

using ::testing::HasSubstr;

// The text and the page count of a PDF and of its correction.
struct Coppia {
    // Leggi fills the struct by position, so the order of the members must match the order of its
    // return list.
    std::string scheda, correzione;
    // Counted from the PDFs' contents and not from their text, so the division into pages is
    // checked on its own.
    std::size_t pagine, pagineCorrezione;
};

class SalvaApriTest : public ::testing::Test {
  protected:
    QString In(const char* nome) const { return m_cartella.filePath(QString::fromUtf8(nome)); }

    // Starts the program as a separate process and waits for its output, so nothing held in memory
    // can pass from the run that keeps a set to the one that opens it: only the file links them.
    // SCHEDE_CLI has to be a string literal set by the build, as QStringLiteral requires.
    static test::Uscita Cli(const QStringList& argomenti) {
        return test::Esegui(QStringLiteral(SCHEDE_CLI), argomenti);
    }

    // base is the name without extension: "prima" reads prima.pdf and prima-correzione.pdf, so
    // both must have been written by an earlier run.
    Coppia Leggi(const char* base) const {
        const QString scheda = In(base) + ".pdf";
        const QString correzione = In(base) + "-correzione.pdf";
        return {test::TestoDelPdf(scheda), test::TestoDelPdf(correzione),
                test::PagineDi(test::ContenutoDi(scheda)).size(),
                test::PagineDi(test::ContenutoDi(correzione)).size()};
    }

    // Reads the kept file inside the test process, to look at the fields that the command line
    // does not show.
    static SchedaSalvata Aperta(const QString& percorso) {
        // The reader asks this callback how many kinds an area has. An area that TrovaFinestra
        // does not find counts as having 0, so no kind can be valid for it.
        const LetturaScheda letta = ApriFileScheda(percorso.toStdString(), [](std::string_view a) {
            const FinestraStampa* f = TrovaFinestra(a);
            return f ? f->Tipi() : 0;
        });
        // A fatal check cannot be used in a function that returns a value. The failure is
        // recorded, and value_or then hands back an empty SchedaSalvata so that an absent one is
        // never dereferenced.
        EXPECT_TRUE(letta.scheda) << letta.errore;
        return letta.scheda.value_or(SchedaSalvata{});
    }

    QTemporaryDir m_cartella;
};

// The checks are all non-fatal, so one call shows whether the text, the pages or both differ, for
// the worksheet and for the correction.
void Uguali(const Coppia& a, const Coppia& b) {
    EXPECT_EQ(a.scheda, b.scheda);
    EXPECT_EQ(a.correzione, b.correzione);
    EXPECT_EQ(a.pagine, b.pagine);
    EXPECT_EQ(a.pagineCorrezione, b.pagineCorrezione);
    // Guards against an empty success: two PDFs without pages would be equal in everything
    // compared above.
    EXPECT_GT(a.pagine, 0u);
}

TEST_F(SalvaApriTest, ASetKeptWithItsPdfsIsMadeAgainTheSameInANewRun) {
    // One case per layout and size: the file keeps them, --apri takes them from it.
    struct Caso {
        // The values are kept as strings because they go to the command line as they are. Where a
        // number is needed, as for the seeds, it is converted there.
        const char* area;
        const char* tipo;
        const char* righe;
        const char* colonne;
        const char* copie;
        const char* impaginazione;
        const char* carattere;
        // The default lets the cases that do not choose the carrying stop at the seventh value.
        // Only those with "con" or "senza" set it.
        const char* cambi = "qualsiasi";
    };
    // The carrying chosen is kept too: other seeds' sheets are drawn again until they meet it.
    for (const Caso& c : {Caso{"addizioni", "5", "10", "3", "3", "stampa", "grande"},
                          Caso{"sottrazioni", "2", "5", "2", "2", "tabella", "piccolo"},
                          Caso{"addizioni", "1", "3", "2", "2", "colonna", "medio"},
                          Caso{"numeri", "1", "15", "4", "1", "stampa", "medio"},
                          Caso{"addizioni", "1", "10", "3", "3", "tabella", "medio", "con"},
                          Caso{"sottrazioni", "6", "10", "3", "2", "colonna", "medio", "senza"},
                          Caso{"numeri", "8", "10", "2", "2", "cifre", "grande"}}) {
        SCOPED_TRACE(std::string(c.area) + " " + c.tipo + " " + c.impaginazione);
        // No --seme is given, so the test cannot know which sheets will come out. The second run
        // can match the first only through what the file has kept.
        const test::Uscita prima =
            Cli({"--area",      c.area,          "--tipo",          c.tipo,
                 "--righe",     c.righe,         "--colonne",       c.colonne,
                 "--copie",     c.copie,         "--impaginazione", c.impaginazione,
                 "--carattere", c.carattere,     "--cambi",         c.cambi,
                 "--pdf",       In("prima.pdf"), "--salva",         In("classe.scheda")});
        // The PDFs have the same names in every case, so a failed run has to stop the test here.
        // Otherwise files from the previous case could be compared.
        ASSERT_EQ(prima.codice, 0) << prima.errori;
        const test::Uscita dopo = Cli({"--apri", In("classe.scheda"), "--pdf", In("dopo.pdf")});
        ASSERT_EQ(dopo.codice, 0) << dopo.errori;
        Uguali(Leggi("prima"), Leggi("dopo"));
        const SchedaSalvata salvata = Aperta(In("classe.scheda"));
        EXPECT_EQ(salvata.impaginazione, c.impaginazione);
        // One seed is kept for each sheet, not one for the whole set: --copie 3 must leave three
        // of them.
        EXPECT_EQ(salvata.semi.size(), std::stoul(c.copie));
        // Turns the stored value back into the word used on the command line, so the comparison
        // covers both directions of the conversion.
        EXPECT_EQ(ParolaCambi(salvata.cambi), c.cambi);
    }
}

// The page options given with --salva are kept in the file and --apri prints with them; one
// given beside --apri is taken instead of the file's.
TEST_F(SalvaApriTest, ThePageChoicesGivenAreKeptAndPrintedAgain) {
    struct Caso {
        // Used only to label a failure, through SCOPED_TRACE.
        const char* nome;
        QStringList serie;
        QStringList pagine;
        std::vector<const char*> righe;  ///< of the kept file
        QStringList altra;               ///< an option beside --apri, that changes the pages
    };
    // The file's keys do not always mirror the options: --senza-riporti, for example, is kept as
    // "riga-riporti = no", and options without a value are kept as "sì".
    const Caso casi[] = {
        {"divisions_in_column",
         {"--area", "divisioni", "--tipo", "2", "--righe", "5", "--colonne", "3", "--copie", "2"},
         {"--impaginazione", "colonna", "--segni", "sinistra", "--quadretti", "10",
          "--nomi-colonne", "--senza-riporti", "--pareggia", "--divisione", "breve"},
         {"\nsegni = sinistra\n", "\nquadretti = 10\n", "\nnomi-colonne = sì\n",
          "\nriga-riporti = no\n", "\npareggia = sì\n", "\ndivisione = breve\n"},
         {"--impaginazione", "colonna", "--divisione", "estesa"}},
        {"additions_tidy",
         {"--area", "addizioni", "--tipo", "5", "--righe", "10", "--colonne", "4", "--copie", "3"},
         {"--impaginazione", "tabella", "--carattere", "grande", "--correzioni", "compatte",
          "--leggibilita", "alta"},
         {"\ncorrezioni = compatte\n", "\nleggibilita = alta\n", "\ncarattere = grande\n"},
         {"--correzioni", "intere"}},
        {"subtractions_as_printed",
         {"--area", "sottrazioni", "--tipo", "2", "--righe", "5", "--colonne", "2", "--copie", "2"},
         {"--impaginazione", "stampa", "--correzioni", "compatte"},
         {"\ncorrezioni = compatte\n"},
         {"--carattere", "piccolo"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // serie and pagine are separate lists only for readability, as they are joined into one
        // command. Here too no seed is given, so the reopened set depends on the file alone.
        const test::Uscita prima = Cli(
            c.serie + c.pagine + QStringList{"--pdf", In("prima.pdf"), "--salva", In("p.scheda")});
        ASSERT_EQ(prima.codice, 0) << prima.errori;
        const QByteArray file = test::ContenutoDi(In("p.scheda"));
        // The line breaks at both ends of each string make it match a whole line: "quadretti = 10"
        // would otherwise also be found inside "quadretti = 100".
        for (const char* riga : c.righe) EXPECT_THAT(file.toStdString(), HasSubstr(riga));
        const test::Uscita dopo = Cli({"--apri", In("p.scheda"), "--pdf", In("dopo.pdf")});
        ASSERT_EQ(dopo.codice, 0) << dopo.errori;
        Uguali(Leggi("prima"), Leggi("dopo"));
        // In the first case the file holds "divisione = breve" and the command line says "estesa",
        // which must win. The same kept file is used, so the exercises are the same and only the
        // page choices can make a difference.
        const test::Uscita altra =
            Cli(QStringList{"--apri", In("p.scheda"), "--pdf", In("altra.pdf")} + c.altra);
        ASSERT_EQ(altra.codice, 0) << altra.errori;
        const Coppia a = Leggi("altra");
        const Coppia p = Leggi("prima");
        // An option may touch only one of the two PDFs, so a difference in either is enough.
        EXPECT_TRUE(a.scheda != p.scheda || a.correzione != p.correzione)
            << c.altra.join(' ').toStdString() << " beside --apri";
    }
}

TEST_F(SalvaApriTest, ASetKeptWithoutPdfIsTheSetItsSeedMakes) {
    // Here the seed is given, so the set can also be made directly, without the file, and used as
    // the reference.
    const QStringList serie{"--area",    "addizioni", "--tipo",  "3", "--righe", "5",
                            "--colonne", "2",         "--copie", "4", "--seme",  "48213"};
    const test::Uscita testi = Cli(serie + QStringList{"--salva", In("a.scheda")});
    ASSERT_EQ(testi.codice, 0) << testi.errori;
    EXPECT_EQ(testi.testo, Cli(serie).testo) << "--salva changes nothing on standard output";
    ASSERT_EQ(Cli({"--apri", In("a.scheda"), "--pdf", In("aperta.pdf")}).codice, 0);
    // The set is made a second time without touching the kept file, so the comparison below is
    // between two independent routes to the same PDFs.
    ASSERT_EQ(Cli(serie + QStringList{"--pdf", In("diretta.pdf")}).codice, 0);
    Uguali(Leggi("aperta"), Leggi("diretta"));

    // Each sheet of the set is the one its own seed makes alone: a lost sheet is made again.
    const SchedaSalvata salvata = Aperta(In("a.scheda"));
    // Fatal, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(salvata.semi.size(), 4u);
    // The first sheet's seed is the one given for the set, so --seme 48213 alone makes that first
    // sheet again.
    EXPECT_EQ(salvata.semi.front(), 48213u);
    const test::Uscita fogli = Cli({"--apri", In("a.scheda")});
    const test::Uscita correzioni = Cli({"--apri", In("a.scheda"), "--correzione"});
    std::vector<std::string> attesi, attese;
    for (const std::uint64_t seme : salvata.semi) {
        // --copie is left out, so each run makes a single sheet from a single seed. Area, kind,
        // rows and columns must repeat those of serie, or the same seed would give other
        // exercises.
        const QStringList una{"--area", "addizioni", "--tipo", "3",      "--righe",
                              "5",      "--colonne", "2",      "--seme", QString::number(seme)};
        attesi.push_back(Cli(una).testo);
        attese.push_back(Cli(una + QStringList{"--correzione"}).testo);
    }
    // Puts a form feed between sheets and none after the last: "A" and "B" become "A\fB". The
    // result has to equal the output of --apri byte for byte.
    const auto unite = [](const std::vector<std::string>& schede) {
        std::string tutte;
        for (const std::string& s : schede) tutte += (tutte.empty() ? "" : "\f") + s;
        return tutte;
    };
    EXPECT_EQ(fogli.testo, unite(attesi));
    EXPECT_EQ(correzioni.testo, unite(attese));
}

TEST_F(SalvaApriTest, TheTeachersEditedTextIsPrintedAndOnlyAsTheSheetIsPrinted) {
    QFile file(In("modificata.scheda"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // In the testo line the doubled backslashes write the characters \r\n into the file, and it is
    // the reader that turns them into line ends. The single \n are the real ends of the file's
    // lines. The sum is wrong on purpose: 6,5 + 1,936 makes 8,436, so 9,5 can reach the page only
    // from this text and not from the seed.
    file.write(
        "versione = 1\narea = addizioni\ntipo = 1\nrighe = 3\ncolonne = 1\n"
        "carattere = medio\nsemi = 5\ntesto = \\r\\n       ESEGUI LE ADDIZIONI\\r\\n"
        "\\r\\n 6,5 + 1,936 = 9,5\\r\\n\nfine\n");
    // Closed explicitly because the program, in another process, would not see what is still in
    // the buffer.
    file.close();
    const test::Uscita testo = Cli({"--apri", In("modificata.scheda")});
    ASSERT_EQ(testo.codice, 0) << testo.errori;
    EXPECT_EQ(testo.testo, "\r\n       ESEGUI LE ADDIZIONI\r\n\r\n 6,5 + 1,936 = 9,5\r\n");
    ASSERT_EQ(Cli({"--apri", In("modificata.scheda"), "--pdf", In("m.pdf")}).codice, 0);
    // The correction PDF is not looked at for the edited text, only the worksheet.
    EXPECT_THAT(Leggi("m").scheda, HasSubstr("6,5 + 1,936 = 9,5"));
    // A layout drawn from the exercises would print it unedited: refused, not ignored.
    const test::Uscita tabella = Cli(
        {"--apri", In("modificata.scheda"), "--pdf", In("t.pdf"), "--impaginazione", "tabella"});
    // 2 is the code for a request that cannot be accepted, as in the test of the options below,
    // while a file that cannot be opened gives 1.
    EXPECT_EQ(tabella.codice, 2);
    EXPECT_THAT(tabella.errori, HasSubstr("è stata modificata dall'insegnante"));
    EXPECT_FALSE(QFile::exists(In("t.pdf")));
}

TEST_F(SalvaApriTest, ASpoiltFileOpensNothingAndOverwritesNothing) {
    struct Caso {
        const char* contenuto;
        const char* messaggio;
    };
    // The first content lacks nearly all its fields, yet the message must be about the version, so
    // that is judged first. The second has no closing "fine" line, the mark of a file written to
    // its end. The other two are complete and fail on their values alone: a kind that the area
    // does not have, and an area that does not exist.
    for (const Caso& c :
         {Caso{"versione = 2\narea = addizioni\nfine\n", "da una versione più recente"},
          Caso{"versione = 1\narea = addizioni\ntipo = 1\nrighe = 5\n", "il file è incompleto"},
          Caso{"versione = 1\narea = addizioni\ntipo = 99\nrighe = 5\ncolonne = 2\n"
               "carattere = medio\nsemi = 1\nfine\n",
               "l'area addizioni non ha il tipo «99»"},
          Caso{"versione = 1\narea = frazioni\ntipo = 1\nrighe = 5\ncolonne = 2\n"
               "carattere = medio\nsemi = 1\nfine\n",
               "l'area «frazioni» non esiste"}}) {
        SCOPED_TRACE(c.messaggio);
        QFile file(In("guasta.scheda"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.contenuto);
        file.close();
        // Both names the program would write to are filled beforehand, so that overwriting either
        // of them can be noticed.
        for (const char* nome : {"vecchia.pdf", "vecchia-correzione.pdf"}) {
            QFile vecchio(In(nome));
            ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly | QIODevice::Truncate));
            vecchio.write("scheda di ieri");
        }
        const test::Uscita esito = Cli({"--apri", In("guasta.scheda"), "--pdf", In("vecchia.pdf")});
        EXPECT_EQ(esito.codice, 1);
        // Nothing may reach standard output, not even part of a sheet, as the fault is told only
        // on the error stream.
        EXPECT_TRUE(esito.testo.empty()) << esito.testo;
        EXPECT_THAT(esito.errori, HasSubstr("non si può aprire: "));
        EXPECT_THAT(esito.errori, HasSubstr(c.messaggio));
        for (const char* nome : {"vecchia.pdf", "vecchia-correzione.pdf", "guasta.scheda"}) {
            QFile letto(In(nome));
            ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
            // The expected content depends on the name: guasta.scheda must still hold the spoilt
            // text it was given, and the two PDFs yesterday's words. A failed opening therefore
            // must not touch the kept file either.
            EXPECT_EQ(letto.readAll(),
                      QByteArray(std::string(nome).ends_with(".scheda") ? c.contenuto
                                                                        : "scheda di ieri"));
        }
    }
}

TEST_F(SalvaApriTest, TheOptionsAreCheckedBeforeAnythingIsMade) {
    struct Caso {
        QStringList argomenti;
        const char* messaggio;
    };
    // The names are bare and nothing is created for them. The faults expected are those of the
    // options, with code 2, so the options are judged before the file is looked for. ".scheda" has
    // the right ending but no name before it, and is refused as well.
    for (const Caso& c : {Caso{{"--area", "addizioni", "--tipo", "1", "--salva", "classe.txt"},
                               "deve finire con .scheda, non classe.txt"},
                          Caso{{"--area", "addizioni", "--tipo", "1", "--salva", ".scheda"},
                               "deve finire con .scheda"},
                          Caso{{"--apri", "a.scheda", "--tipo", "2"},
                               "con --apri la scheda è quella conservata nel file: --tipo"},
                          Caso{{"--apri", "a.scheda", "--seme", "2"}, "--seme non serve"},
                          Caso{{"--apri"}, "manca il valore dell'opzione --apri"}}) {
        const test::Uscita esito = Cli(c.argomenti);
        EXPECT_EQ(esito.codice, 2) << c.argomenti.join(' ').toStdString();
        EXPECT_THAT(esito.errori, HasSubstr(c.messaggio));
        EXPECT_TRUE(esito.testo.empty());
    }
}

// Needs a disk that is really full, so a tiny tmpfs is mounted and filled. The writing of the new
// set must fail and the set already there must survive.
TEST_F(SalvaApriTest, OnAFullDiskTheKeptFileIsLeftAsItWas) {
    const QByteArray montaggio = QFile::encodeName(In("pieno"));
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir(QStringLiteral("pieno")));
    // Without the right to mount there is no small disk to fill, so the test is skipped.
    if (::mount("tmpfs", montaggio.constData(), "tmpfs", 0, "size=8k") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here (" << errno << ")";
    }
    {
        // Written first, while there is still room. After the filling even these few bytes might
        // not fit.
        QFile vecchio(In("pieno/classe.scheda"));
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("la scheda dell'anno scorso");
        vecchio.close();
        QFile riempi(In("pieno/riempi"));
        ASSERT_TRUE(riempi.open(QIODevice::WriteOnly));
        const QByteArray blocco(512, 'x');
        // The flush sends each block to the system at once, so a lack of space shows up here and
        // not later at closing. With pages of 4 KiB the 8k hold two: the old set takes one, eight
        // blocks of 512 fill the other, and the ninth ends the loop.
        while (riempi.write(blocco) == blocco.size() && riempi.flush()) {
        }
    }
    const test::Uscita esito =
        Cli({"--area", "addizioni", "--tipo", "1", "--salva", In("pieno/classe.scheda")});
    // Content and listing are gathered now because they vanish with the tmpfs. The checks come
    // after the unmounting, so that a fatal one cannot leave the disk mounted.
    QFile letto(In("pieno/classe.scheda"));
    const bool aperto = letto.open(QIODevice::ReadOnly);
    const QByteArray contenuto = letto.readAll();
    const QStringList rimasti = QDir(In("pieno")).entryList(QDir::Files | QDir::Hidden);
    // An open file would keep the file system in use, so it is closed before the unmounting.
    letto.close();
    ::umount2(montaggio.constData(), MNT_DETACH);
    EXPECT_EQ(esito.codice, 1);
    EXPECT_THAT(esito.errori, HasSubstr("classe.scheda: il disco è pieno"));
    // The result of open() was stored earlier. If it was false, the content is empty for that
    // reason and comparing it would mislead.
    ASSERT_TRUE(aperto);
    EXPECT_EQ(contenuto, QByteArray("la scheda dell'anno scorso"));
    // Only the two files the test made may remain. A temporary file abandoned by the failed
    // writing would appear here, hidden or not.
    EXPECT_EQ(rimasti, (QStringList{QStringLiteral("classe.scheda"), QStringLiteral("riempi")}));
}

}  // namespace
}  // namespace schede
