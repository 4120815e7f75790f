// SPDX-License-Identifier: GPL-3.0-or-later

// What the worksheet window keeps: the teacher's choices between one window and the next (and
// a spoilt settings file left alone), the sheet's number that makes it again, a sheet kept as
// a file and opened again, the question before "Esci" drops edits, and a text box that grows
// with the window. Run on a 1280 × 800 offscreen screen.

#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

#include "desktop/qt/caratteri.h"
#include "desktop/qt/messaggi.h"
#include "desktop/shell/modulo1.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/casella_testo.h"
#include "desktop/window/form_stampa.h"
#include "desktop/window/scelta_file_scheda.h"
#include "engine/core/file_scheda.h"
#include "engine/core/grandezze_scheda.h"
#include "engine/core/serie_di_schede.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "tests/support/messaggi_finti.h"
#include "tests/support/schermi_di_prova.h"

using namespace schede;
using schede::test::FileDelleScelte;
using schede::test::Premi;
using schede::test::Q;
using schede::test::Smaltisci;

namespace {

// The files the dialogs would give, set by each test.
class SceltaFinta final : public SceltaFileScheda {
  public:
    // Hands back the path the test put in daSalvare and ignores the parent widget, so no dialog
    // ever waits for a person.
    QString DaSalvare(QWidget*) override { return daSalvare; }
    QString DaAprire(QWidget*) override { return daAprire; }
    // init() does not clear these two paths, so a value stays from one test to the next. A test
    // sets the path it needs before it presses the save or open button.
    QString daSalvare;
    QString daAprire;
};

// A file that cannot be opened gives "(manca)" instead of an empty array. A missing file therefore
// cannot pass for an empty one, and a failed comparison shows the reason in its output.
QByteArray Contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(manca)");
}

// Makes the folder first, because QFile::open does not create missing folders. A failed QVERIFY
// here records the failure but returns only from this helper, so the calling test carries on. The
// file is closed when the helper returns, and readers that come after see the whole content.
void Scrivi(const QString& percorso, const QByteArray& contenuto) {
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contenuto);
}

// The widest line of a text box in pixels, as its font sets it, with the document's margin on
// either side: every line, laid out on screen yet or not.
int RigaPiuLunga(const QPlainTextEdit* casella) {
    // Measures with the document's default font and not the widget's font(). The two can differ:
    // the box may report Arial while its document is set in Arial Narrow.
    const QTextDocument* documento = casella->document();
    const QFontMetricsF metrica(documento->defaultFont());
    qreal massima = 0;
    for (QTextBlock blocco = documento->begin(); blocco.isValid(); blocco = blocco.next()) {
        massima = std::max(massima, metrica.horizontalAdvance(blocco.text()));
    }
    // Rounds up so that a fraction of a pixel counts as overflow. With a widest line of 700.2 and
    // a margin of 4, the result is 709.
    return qCeil(massima + 2 * documento->documentMargin());
}

// Gives ApriFileScheda a way to ask how many kinds an area has. An area that is not in the
// catalogue answers 0, which leaves no valid kind for it.
TipiDellArea TipiDelCatalogo() {
    return [](std::string_view area) {
        const FinestraStampa* f = TrovaFinestra(area);
        return f ? f->Tipi() : 0;
    };
}

}  // namespace

// The window with the window system's close within reach: offscreen, nothing sends one.
class FinestraAperta : public FormStampa {
  public:
    using FormStampa::FormStampa;
    void ChiusaDalSistema() { ChiusuraRichiesta(); }
};

// One object serves all the tests in turn, so its fields are the state they share. init() and
// cleanup() reset part of it around each test, and Apri() rebuilds the random source, the shared
// state and the window. The fakes for messages and file choices are installed once, in
// initTestCase(), and stay in place until cleanupTestCase().
class RicordiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SorgentePseudoCasuale> m_caso;
    // The window works on this very object. Tests read the rows, columns, kind and point size from
    // it after pressing a button, without asking the window.
    StatoCondiviso m_stato;
    test::StampaFinta m_stampa;
    test::MessaggiFinti m_messaggi;
    SceltaFinta m_scelta;
    QTemporaryDir m_cartella;
    // A QPointer turns null when the window is destroyed, whoever destroys it. The tests of "Esci"
    // use that to see that the window is gone, and a later delete of the null pointer does
    // nothing.
    QPointer<FormStampa> m_finestra;
    // Counts the calls of the callback that Apri() hands to the window, the one that runs when the
    // window is left.
    int m_ritorni = 0;

    // Opens a fresh window for the area and kind, and replaces any window opened before. The fixed
    // default seed makes the first sheet the same from run to run. Choices on disk, collected
    // messages and m_ritorni are left alone, so a test can open several windows in a row and see
    // what passes from one to the next.
    FormStampa* Apri(Area area, int tipo, std::uint64_t seme = 20261231) {
        // The old window goes before its source and state are replaced, because it was built on
        // both of them.
        delete m_finestra.data();
        Smaltisci();
        m_caso = std::make_unique<SorgentePseudoCasuale>(seme);
        m_stato = StatoCondiviso{};
        // The kind has to be in the state before the window is built. Everything else starts from
        // StatoCondiviso's own defaults, and the kept choices are then seen to change it.
        m_stato.Tipo = static_cast<std::int16_t>(tipo);
        m_finestra = new FinestraAperta(ConfigurazioneDi(Finestra(area)), *m_caso, m_stato,
                                        &m_stampa, [this] { ++m_ritorni; });
        m_finestra->Mostra();
        Smaltisci();
        return m_finestra;
    }
    // Looked up by name at each call, so the result belongs to whatever window m_finestra holds
    // now. A window must be open, since m_finestra is used without a check.
    CasellaTesto* Txt() const { return m_finestra->findChild<CasellaTesto*>("txtCD"); }
    CasellaTesto* Cor() const { return m_finestra->findChild<CasellaTesto*>("TextCor"); }
    // A name that matches no radio button gives false, so a renamed button shows up as a failed
    // check and not as a crash.
    bool Scelta(const char* nome) const {
        auto* opzione = m_finestra->findChild<QRadioButton*>(nome);
        return opzione && opzione->isChecked();
    }
    // Reads the sheet's number back from the label as the teacher sees it. 0 means that the label
    // is absent, hidden or worded differently, and tests treat 0 as no number.
    std::uint64_t NumeroMostrato() const {
        auto* etichetta = m_finestra->findChild<QLabel*>("EtichettaSeme");
        if (!etichetta || !etichetta->isVisible()) return 0;
        const QString testo = etichetta->text();
        if (!testo.startsWith(QStringLiteral("Scheda n. "))) return 0;
        // The prefix "Scheda n. " is ten characters long, so "Scheda n. 4242" leaves "4242" and
        // gives 4242. Text that is not a number converts to 0.
        return testo.mid(10).toULongLong();
    }
    // The folder is shared by all the tests and lasts as long as the test object, so tests keep to
    // different file names. Data rows that reuse a name overwrite the file through Scrivi().
    QString In(const char* nome) const { return m_cartella.filePath(QString::fromUtf8(nome)); }

  private slots:
    // The fakes go in before the first window is opened. The screen size is checked here because
    // the expected geometry and the text widths in the later tests hold for 1280 × 800.
    void initTestCase() {
        FissaSostituzioniCaratteri();
        ImpostaMessaggi(&m_messaggi);
        ImpostaSceltaFileScheda(&m_scelta);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
    }
    // Takes the fakes out again while they still exist: both are fields of this object and die
    // with it.
    void cleanupTestCase() {
        ImpostaMessaggi(nullptr);
        ImpostaSceltaFileScheda(nullptr);
    }
    // Runs before each test and each data row. The kept choices are forgotten, so a window starts
    // at 5 rows, 2 columns and 12 points unless the test arranges something else. The answer to
    // questions goes back to "no".
    void init() {
        test::DimenticaScelte();
        m_messaggi.richieste.clear();
        m_messaggi.risposta = false;
        m_ritorni = 0;
    }
    // Runs after a failed test as well, so a window left open by an early return does not reach
    // the next one. If the window has closed itself, the pointer is already null.
    void cleanup() {
        delete m_finestra.data();
        Smaltisci();
    }

    // ------------------------------------------------------------------ choices kept

    void leSceltePerArea() {
        // Makes three choices in one area, reads them in the file, then opens the same area with
        // another kind and after that a different area. The button numbers are positions and not
        // values: OptionRighe2 stands for 10 rows, OptionColonne3 for 4 columns and
        // OptionCarattere0 for the small size of 10 points.
        Apri(kAddizioni, 1);
        QCOMPARE(m_stato.Righe, 5);
        QVERIFY2(!QFile::exists(FileDelleScelte()), "a first start writes nothing");
        QVERIFY(Premi(m_finestra, "OptionRighe2"));
        QVERIFY(Premi(m_finestra, "OptionColonne3"));
        QVERIFY(Premi(m_finestra, "OptionCarattere0"));
        const QByteArray scritto = Contenuto(FileDelleScelte());
        // The leading and trailing newlines tie each text to a whole line, so "righe=100" would
        // not pass for "righe=10". The section name has no leading newline because it may open the
        // file.
        for (const char* riga :
             {"[addizioni]\n", "\nrighe=10\n", "\ncolonne=4\n", "\ncarattere=piccolo\n"}) {
            QVERIFY2(scritto.contains(riga), scritto.constData());
        }

        // The window made anew takes them up; another area's does not.
        Apri(kAddizioni, 3);
        // Kind 3 follows kind 1 here, which shows that choices are kept by area and not by kind.
        QCOMPARE(m_stato.Righe, 10);
        QCOMPARE(m_stato.Colonne, 4);
        QCOMPARE(m_stato.DimensioneCarattere, 10);
        QVERIFY(Scelta("OptionRighe2"));
        QVERIFY(Scelta("OptionColonne3"));
        QVERIFY(Scelta("OptionCarattere0"));
        QCOMPARE(Txt()->font().pointSize(), 10);
        // Being shown as checked is not enough: the sheet itself must be drawn with the kept
        // shape, here kind 3, 10 rows and 4 columns.
        QCOMPARE(Txt()->TestoScheda(),
                 SchedaDelSeme(Generatori(kAddizioni), {3, 10, 4}, NumeroMostrato()).scheda);
        Apri(kSottrazioni, 1);
        QCOMPARE(m_stato.Righe, 5);
        QCOMPARE(m_stato.Colonne, 2);
        QCOMPARE(m_stato.DimensioneCarattere, 12);
        QVERIFY(Scelta("OptionRighe1"));
    }

    // The program started again: a new process finds the choices on disk, each area its own.
    void leScelteTornanoInUnNuovoAvvio_data() {
        // Each row names the area that the new process opens and the buttons it should report as
        // chosen. The choices made beforehand are the same for both rows and belong to "addizioni"
        // alone.
        QTest::addColumn<QString>("area");
        QTest::addColumn<QStringList>("scelte");
        QTest::newRow("the area chosen in")
            << QStringLiteral("addizioni")
            << QStringList{"OptionRighe4", "OptionColonne5", "OptionCarattere2"};
        QTest::newRow("another area, at its defaults")
            << QStringLiteral("numeri")
            << QStringList{"OptionRighe1", "OptionColonne1", "OptionCarattere1"};
    }
    // Chooses in this process, closes the window, then runs a second program that opens the area
    // and prints the names of the chosen buttons, one to a line. The settings file is the way the
    // choices can reach it, as nothing but the area's name is passed along.
    void leScelteTornanoInUnNuovoAvvio() {
        QFETCH(QString, area);
        QFETCH(QStringList, scelte);
        Apri(kAddizioni, 1);
        for (const char* opzione : {"OptionRighe4", "OptionColonne5", "OptionCarattere2"}) {
            QVERIFY(Premi(m_finestra, opzione));
        }
        delete m_finestra.data();
        Smaltisci();
        QProcess avvio;
        avvio.start(QStringLiteral(SCELTE_RIAPERTE), {area});
        QVERIFY(avvio.waitForFinished(60000));
        QCOMPARE(avvio.exitCode(), 0);
        QStringList aperte =
            QString::fromLocal8Bit(avvio.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // Both lists are sorted because the order in which the buttons are printed does not matter
        // here.
        aperte.sort();
        scelte.sort();
        QCOMPARE(aperte, scelte);
    }

    void unFileDelleSceltePessimo_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<bool>("sostituibile");  // a readable file of wrong values
        static constexpr char kSpazzatura[] = "\x89PNG\r\n\x1a\n\x00\x01\xff\xfe junk";
        // The length is given because the bytes contain a zero: read as a C string, the content
        // would stop after eight bytes. The "- 1" leaves out the terminator that the compiler adds
        // to the literal.
        QTest::newRow("junk") << QByteArray(kSpazzatura, sizeof kSpazzatura - 1) << false;
        QTest::newRow("section not closed") << QByteArray("[addizioni\nrighe=10\n") << false;
        QTest::newRow("line without equals")
            << QByteArray("[addizioni]\nrighe=10\ncolonne 3\n") << false;
        // In this row and the next the file has a proper section and proper key=value lines, and
        // only the values are wrong. That is what marks it as replaceable, unlike the three rows
        // above, whose structure is broken.
        QTest::newRow("values not on offer")
            << QByteArray("[addizioni]\nrighe=7\ncolonne=0\ncarattere=enorme\n") << true;
        QTest::newRow("values not numbers")
            << QByteArray("[addizioni]\nrighe=dieci\ncolonne=3.5\ncarattere=12\n") << true;
    }
    // Opens a window over a spoilt file and expects the defaults, with the file unchanged byte for
    // byte. Only then does it make a choice, which shows whether the file may be rewritten: yes
    // when just its values were wrong, no when it could not be read as settings.
    void unFileDelleSceltePessimo() {
        QFETCH(QByteArray, contenuto);
        QFETCH(bool, sostituibile);
        Scrivi(FileDelleScelte(), contenuto);
        Apri(kAddizioni, 1);
        QCOMPARE(m_stato.Righe, 5);
        QCOMPARE(m_stato.Colonne, 2);
        QCOMPARE(m_stato.DimensioneCarattere, 12);
        QVERIFY(Scelta("OptionRighe1"));
        QVERIFY(Scelta("OptionColonne1"));
        QVERIFY(Scelta("OptionCarattere1"));
        QCOMPARE(Contenuto(FileDelleScelte()), contenuto);
        QVERIFY(Premi(m_finestra, "OptionRighe2"));
        if (sostituibile) {
            QVERIFY(Contenuto(FileDelleScelte()).contains("righe=10"));
        } else {
            // The file could hold something that is not ours, so the choice is not written and the
            // content stays as it was.
            QCOMPARE(Contenuto(FileDelleScelte()), contenuto);
        }
    }

    // A folder where the file should be: nothing can be read or written there.
    void unaCartellaAlPostoDelFile() {
        // mkpath on the file's own path creates a folder with the file's name.
        QVERIFY(QDir().mkpath(FileDelleScelte()));
        Apri(kAddizioni, 1);
        QCOMPARE(m_stato.Righe, 5);
        QVERIFY(Premi(m_finestra, "OptionRighe2"));
        // The choice still takes effect in the open window. Failing to store it neither blocks the
        // button nor touches the folder.
        QCOMPARE(m_stato.Righe, 10);
        QVERIFY(QFileInfo(FileDelleScelte()).isDir());
        QVERIFY(QDir(FileDelleScelte()).isEmpty());
        // Frees the path, so that a file can be written there again.
        QDir(FileDelleScelte()).removeRecursively();
    }

    // ------------------------------------------------------------------ the sheet's number

    // Every kind of every area: the number shown makes the same sheet and correction, as the
    // command line's --seme makes them; "Nuova scheda" shows the next one's.
    void ilNumeroRifaLaScheda() {
        // Goes through the whole catalogue and checks two sheets for each kind, the one drawn on
        // opening and the one after "Nuova scheda". Both texts are compared with what
        // SchedaDelSeme makes from the number alone.
        for (const FinestraStampa& area : FinestreStampa()) {
            for (int tipo = 1; tipo <= area.Tipi(); ++tipo) {
                const std::string caso = std::string(area.area) + " " + std::to_string(tipo);
                // The area's position in the catalogue is turned into the enum value, so Area must
                // list the areas in the same order as FinestreStampa(). The loop variable has to
                // stay a reference, since the address of a copy would give a meaningless
                // difference. Each kind gets its own seed, for example 2 × 7919 = 15838 for kind
                // 2.
                Apri(static_cast<Area>(&area - FinestreStampa().data()), tipo,
                     static_cast<std::uint64_t>(tipo) * 7919u);
                for (int volta = 0; volta < 2; ++volta) {
                    const std::uint64_t numero = NumeroMostrato();
                    // The lower bound also catches a missing or hidden label, for which
                    // NumeroMostrato() gives 0.
                    QVERIFY2(numero > 0 && numero < kSemiDellaFinestra, caso.c_str());
                    QCOMPARE(m_finestra->Seme(), std::optional<std::uint64_t>(numero));
                    // 5 rows and 2 columns are the defaults, which hold throughout because this
                    // test never presses a layout button.
                    const Scheda attesa = SchedaDelSeme(area.generatori, {tipo, 5, 2}, numero);
                    QVERIFY2(Txt()->TestoScheda() == attesa.scheda, caso.c_str());
                    QVERIFY2(Cor()->TestoScheda() == attesa.correzione, caso.c_str());
                    QVERIFY(Premi(m_finestra, "Command2"));
                    QVERIFY2(NumeroMostrato() != numero, caso.c_str());
                }
            }
        }
    }

    void ilNumeroNellaRigaDiComando() {
        // Sets kind 3 with 3 rows and 3 columns, then gives the same values and the shown number
        // to the command line program. Its output must equal the text in the box.
        Apri(kSottrazioni, 3);
        QVERIFY(Premi(m_finestra, "OptionRighe0"));
        QVERIFY(Premi(m_finestra, "OptionColonne2"));
        auto* etichetta = m_finestra->findChild<QLabel*>("EtichettaSeme");
        QVERIFY(etichetta);
        // A screen reader gets the same words, number included, as the label shows.
        QCOMPARE(etichetta->accessibleName(), etichetta->text());
        QVERIFY(etichetta->toolTip().contains(QStringLiteral("schede-cli --seme")));
        QVERIFY(etichetta->font().pointSizeF() < 9);  // discreet
        QProcess cli;
        cli.start(QStringLiteral(SCHEDE_CLI),
                  {"--area", "sottrazioni", "--tipo", "3", "--righe", "3", "--colonne", "3",
                   "--seme", QString::number(NumeroMostrato())});
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitCode(), 0);
        // The comparison is exact, so one extra line break on either side would fail it.
        QCOMPARE(cli.readAllStandardOutput().toStdString(), Txt()->TestoScheda());
    }

    // ------------------------------------------------------------------ kept sheets

    void salvataERiaperta() {
        // Saves an edited sheet, checks the file with the engine's own reader, then opens it in a
        // window with a different kind, seed and column count. Text, correction, number and layout
        // must all come from the file.
        Apri(kAddizioni, 5);
        QVERIFY(Premi(m_finestra, "OptionRighe2"));
        QVERIFY(Premi(m_finestra, "OptionCarattere2"));
        Txt()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Txt(), "Bravi!");
        const std::string modificato = Txt()->TestoScheda();
        const std::string correzione = Cor()->TestoScheda();
        const std::uint64_t numero = NumeroMostrato();
        QVERIFY(m_finestra->Modificata());

        m_scelta.daSalvare = In("classe");  // the extension is added
        QVERIFY(Premi(m_finestra, "BottoneSalvaScheda"));
        QVERIFY(m_messaggi.richieste.empty());
        QVERIFY2(!m_finestra->Modificata(), "the edits are kept in the file");
        const LetturaScheda letta =
            ApriFileScheda(In("classe.scheda").toStdString(), TipiDelCatalogo());
        // The check comes before the first use of letta.scheda, and a failure prints the reader's
        // own message.
        QVERIFY2(letta.scheda, letta.errore.c_str());
        QCOMPARE(letta.scheda->area, std::string("addizioni"));
        QCOMPARE(letta.scheda->tipo, 5);
        QCOMPARE(letta.scheda->righe, 10);
        QCOMPARE(letta.scheda->colonne, 2);
        QCOMPARE(letta.scheda->punti, 14);
        QCOMPARE(letta.scheda->semi, std::vector<std::uint64_t>{numero});
        // The edited text is stored beside the number, because the number alone would give back
        // the sheet without "Bravi!".
        QCOMPARE(letta.scheda->testoModificato, std::optional<std::string>(modificato));
        QVERIFY(Contenuto(In("classe.scheda")).contains("\n# addizioni, tipo 5: "));

        // Another window, other choices and another source: the file gives the sheet back.
        Apri(kAddizioni, 1, 99);
        // Sets 6 columns and stores that choice. The file has 2, so the last check of this test
        // can tell the teacher's choice from the sheet's own layout.
        QVERIFY(Premi(m_finestra, "OptionColonne5"));
        m_scelta.daAprire = In("classe.scheda");
        QVERIFY(Premi(m_finestra, "BottoneApriScheda"));
        QVERIFY(m_messaggi.richieste.empty());
        QCOMPARE(Txt()->TestoScheda(), modificato);
        QCOMPARE(Cor()->TestoScheda(), correzione);
        QCOMPARE(m_finestra->Testi().correzione, correzione);
        QCOMPARE(NumeroMostrato(), numero);
        QCOMPARE(m_stato.Tipo, 5);
        QVERIFY(Scelta("OptionRighe2"));
        // Back to 2 columns, as in the file, although the window was showing 6 a moment ago.
        QVERIFY(Scelta("OptionColonne1"));
        QVERIFY(Scelta("OptionCarattere2"));
        QCOMPARE(Txt()->font().pointSize(), 14);
        QVERIFY(!m_finestra->Modificata());
        // Opening a kept sheet is no choice of the teacher's: the kept choices stay.
        QVERIFY(Contenuto(FileDelleScelte()).contains("colonne=6"));
    }

    // A kept sheet saved again from the window keeps the layout and page choices of its file.
    void risalvataTieneLeScelteDelleSuePagine() {
        // Values that the window does not show, so that losing them on the way through it would be
        // noticed. The side of the signs, for one, differs from the "Destra" of a sheet drawn in
        // the window.
        pagine::SceltePagina scelte;
        scelte.punti = 10;
        scelte.segni = pagine::LatoSegni::Sinistra;
        scelte.quadretto = 10;
        scelte.pareggia = true;
        Scrivi(In("colonna.scheda"), ScriviFileScheda({.area = "addizioni",
                                                       .tipo = 2,
                                                       .righe = 3,
                                                       .colonne = 2,
                                                       .punti = 10,
                                                       .impaginazione = "colonna",
                                                       .semi = {515},
                                                       .testoModificato = std::nullopt,
                                                       .scelte = scelte})
                                         .c_str());
        Apri(kAddizioni, 1);
        m_scelta.daAprire = In("colonna.scheda");
        QVERIFY(Premi(m_finestra, "BottoneApriScheda"));
        QCOMPARE(NumeroMostrato(), 515u);
        m_scelta.daSalvare = In("ancora.scheda");
        QVERIFY(Premi(m_finestra, "BottoneSalvaScheda"));
        QVERIFY(m_messaggi.richieste.empty());
        const LetturaScheda letta =
            ApriFileScheda(In("ancora.scheda").toStdString(), TipiDelCatalogo());
        QVERIFY2(letta.scheda, letta.errore.c_str());
        const LetturaScheda prima =
            ApriFileScheda(In("colonna.scheda").toStdString(), TipiDelCatalogo());
        // The second file is compared with the first as read back, so both sides have been through
        // the same writing and reading.
        QVERIFY2(prima.scheda, prima.errore.c_str());
        QCOMPARE(letta.scheda->impaginazione, std::string("colonna"));
        QVERIFY(letta.scheda->scelte == prima.scheda->scelte);
        QVERIFY(letta.scheda->scelte.segni == pagine::LatoSegni::Sinistra);
        QCOMPARE(letta.scheda->scelte.quadretto, 10);
        QVERIFY(letta.scheda->scelte.pareggia);
        QCOMPARE(letta.scheda->semi, std::vector<std::uint64_t>{515});

        // Another sheet drawn in the window is the window's own: the defaults again.
        QVERIFY(Premi(m_finestra, "OptionRighe2"));
        QVERIFY(NumeroMostrato() != 515u);
        m_scelta.daSalvare = In("nuova.scheda");
        QVERIFY(Premi(m_finestra, "BottoneSalvaScheda"));
        const LetturaScheda nuova =
            ApriFileScheda(In("nuova.scheda").toStdString(), TipiDelCatalogo());
        QVERIFY2(nuova.scheda, nuova.errore.c_str());
        QCOMPARE(nuova.scheda->impaginazione, std::string("stampa"));
        QVERIFY(nuova.scheda->scelte.segni == pagine::LatoSegni::Destra);
    }

    // A sheet of another area opens in that area's window, as a double click on it would.
    void unaSchedaDiUnAltraArea() {
        // Opens a sheet of "numeri" from the window of "addizioni". The window is made by
        // CreaFinestraStampa and not by Apri(), because what is tested is the passage from one
        // area's window to another's.
        Scrivi(In("numeri.scheda"), ScriviFileScheda({.area = "numeri",
                                                      .tipo = 2,
                                                      .righe = 3,
                                                      .colonne = 1,
                                                      .punti = 10,
                                                      .impaginazione = "stampa",
                                                      .semi = {4242},
                                                      .testoModificato = std::nullopt})
                                        .c_str());
        FormStampa* addizioni = CreaFinestraStampa(Finestra(kAddizioni));
        addizioni->Mostra();
        Smaltisci();
        m_scelta.daAprire = In("numeri.scheda");
        QVERIFY(Premi(addizioni, "BottoneApriScheda"));
        Smaltisci();
        auto* aperta = qobject_cast<FormStampa*>(test::Aperto());
        QVERIFY(aperta);
        // From here on Txt() and NumeroMostrato() read the new window, and cleanup() will delete
        // it.
        m_finestra = aperta;
        QCOMPARE(aperta->objectName(), QStringLiteral("formStampaNumeri"));
        QCOMPARE(Txt()->TestoScheda(), SchedaDelSeme(Generatori(kNumeri), {2, 3, 1}, 4242).scheda);
        QCOMPARE(NumeroMostrato(), 4242u);
    }

    // The program started on a kept sheet (a double click on the file): that sheet in its
    // area's window, or the start screen with the reason when the file cannot be opened. (A set
    // opens the preview too: the preview tests open sets.)
    void ilProgrammaApertoSuUnaScheda_data() {
        // An empty message stands for a sheet that opens. For the others the column holds a piece
        // of the reason the teacher should read.
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("messaggio");  // "" for a sheet that opens
        QTest::newRow("a sheet of numbers")
            << QByteArray(ScriviFileScheda({.area = "numeri",
                                            .tipo = 3,
                                            .righe = 5,
                                            .colonne = 2,
                                            .punti = 12,
                                            .impaginazione = "tabella",
                                            .semi = {777},
                                            .testoModificato = std::nullopt})
                              .c_str())
            << QString();
        QTest::newRow("no such area")
            << QByteArray(
                   "versione = 1\narea = frazioni\ntipo = 1\nrighe = 5\ncolonne = 2\n"
                   "carattere = medio\nsemi = 3\nfine\n")
            << QStringLiteral("«frazioni» non esiste");
        QTest::newRow("not a sheet") << QByteArray("%PDF-1.5\n") << QStringLiteral("versione");
    }
    // Starts the program on a file and looks at the screen that comes up: the area's window with
    // the sheet, or the start screen with a single message. The file name has a space in it, so
    // the path must survive that too.
    void ilProgrammaApertoSuUnaScheda() {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, messaggio);
        Scrivi(In("doppio clic.scheda"), contenuto);
        AvviaConScheda(In("doppio clic.scheda"));
        Smaltisci();
        Schermo* aperto = test::Aperto();
        QVERIFY(aperto);
        if (messaggio.isEmpty()) {
            QVERIFY(m_messaggi.richieste.empty());
            m_finestra = qobject_cast<FormStampa*>(aperto);
            QVERIFY(m_finestra);
            QCOMPARE(m_finestra->objectName(), QStringLiteral("formStampaNumeri"));
            QCOMPARE(Txt()->TestoScheda(),
                     SchedaDelSeme(Generatori(kNumeri), {3, 5, 2}, 777).scheda);
            QCOMPARE(NumeroMostrato(), 777u);
        } else {
            QVERIFY(qobject_cast<FormAvvio*>(aperto));
            QCOMPARE(m_messaggi.richieste.size(), std::size_t{1});
            QVERIFY2(m_messaggi.richieste.front().testo.contains(messaggio),
                     qPrintable(m_messaggi.richieste.front().testo));
            QCOMPARE(Contenuto(In("doppio clic.scheda")), contenuto);
            // m_finestra holds only FormStampa windows, so cleanup() would not reach the start
            // screen and it is deleted here.
            delete aperto;
            Smaltisci();
        }
    }

    // Each row fails at a different stage: the version, the end of the file, the kind against the
    // catalogue, and a value on one line. In the last row "colonne" is the fifth line, after
    // versione, area, tipo and righe, hence "Alla riga 5" in the message.
    void unFileGuastoNonApreNulla_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("newer") << QByteArray("versione = 7\nfine\n")
                               << "La scheda è stata salvata da una versione più recente";
        QTest::newRow("cut") << QByteArray("versione = 1\narea = addizioni\ntipo = 1\nrig")
                             << "Il file è incompleto";
        QTest::newRow("no such kind")
            << QByteArray(
                   "versione = 1\narea = addizioni\ntipo = 9\nrighe = 5\ncolonne = 2\n"
                   "carattere = medio\nsemi = 3\nfine\n")
            << "L'area addizioni non ha il tipo «9»: ha i tipi da 1 a 8.";
        QTest::newRow("hand-spoilt")
            << QByteArray(
                   "versione = 1\narea = addizioni\ntipo = 1\nrighe = 5\ncolonne = due\n"
                   "carattere = medio\nsemi = 3\nfine\n")
            << "Alla riga 5 le colonne non sono valide: «due».";
    }
    // Types a note first, then tries to open a spoilt file. The one message must be a notice and
    // not a question, and the note, the number, the kind and the file itself must all be as
    // before.
    void unFileGuastoNonApreNulla() {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, messaggio);
        Apri(kAddizioni, 2);
        QTest::keyClicks(Txt(), "nota");
        const std::string prima = Txt()->TestoScheda();
        const std::uint64_t numero = NumeroMostrato();
        Scrivi(In("guasta.scheda"), contenuto);
        m_scelta.daAprire = In("guasta.scheda");
        QVERIFY(Premi(m_finestra, "BottoneApriScheda"));
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{1});
        const auto& avviso = m_messaggi.richieste.front();
        QVERIFY(!avviso.domanda);
        QCOMPARE(avviso.titolo, kTitoloProgramma);
        QVERIFY2(avviso.testo.startsWith(QStringLiteral("Non è possibile aprire la scheda ") +
                                         In("guasta.scheda") + ".\n"),
                 qPrintable(avviso.testo));
        QVERIFY2(avviso.testo.contains(messaggio), qPrintable(avviso.testo));
        QCOMPARE(Txt()->TestoScheda(), prima);
        QCOMPARE(NumeroMostrato(), numero);
        QCOMPARE(m_stato.Tipo, 2);
        QCOMPARE(Contenuto(In("guasta.scheda")), contenuto);
    }

    // A full disk: the teacher is told, the old file stays, the edits are still unsaved.
    void suUnDiscoPieno() {
        // Uses a tiny tmpfs as a disk that really fills up. Mounting needs privileges, so the test
        // is skipped where the mount fails. The old sheet is written before the filler takes the
        // remaining room.
        const QByteArray montaggio = QFile::encodeName(In("pieno"));
        QVERIFY(QDir().mkpath(In("pieno")));
        if (::mount("tmpfs", montaggio.constData(), "tmpfs", 0, "size=8k") != 0) {
            QSKIP("no tmpfs can be mounted here");
        }
        Scrivi(In("pieno/classe.scheda"), "la scheda dell'anno scorso");
        {
            // The inner block closes the filler before the window tries to save. Each 512-byte
            // write is flushed because QFile buffers: without the flush, writes could go on
            // succeeding after the disk was full. The loop ends at the first write or flush that
            // fails.
            QFile riempi(In("pieno/riempi"));
            QVERIFY(riempi.open(QIODevice::WriteOnly));
            const QByteArray blocco(512, 'x');
            while (riempi.write(blocco) == blocco.size() && riempi.flush()) {
            }
        }
        Apri(kAddizioni, 1);
        QTest::keyClicks(Txt(), "nota");
        m_scelta.daSalvare = In("pieno/classe.scheda");
        QVERIFY(Premi(m_finestra, "BottoneSalvaScheda"));
        // Content and file list are read while the disk is still mounted, since afterwards the
        // path shows the empty folder beneath it. The unmount comes before the comparisons, as a
        // failed one returns at once and would leave the disk mounted.
        const QByteArray rimasto = Contenuto(In("pieno/classe.scheda"));
        const QStringList file = QDir(In("pieno")).entryList(QDir::Files | QDir::Hidden);
        ::umount2(montaggio.constData(), MNT_DETACH);
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{1});
        const QString testo = m_messaggi.richieste.front().testo;
        QVERIFY2(
            testo.startsWith(QStringLiteral("Non è stato possibile salvare la scheda nel file ")),
            qPrintable(testo));
        QVERIFY2(testo.contains(QStringLiteral("Il disco è pieno.")), qPrintable(testo));
        QVERIFY(testo.endsWith(QStringLiteral("La scheda non è stata salvata.")));
        QCOMPARE(rimasto, QByteArray("la scheda dell'anno scorso"));
        // Hidden files are listed too, so a half-written temporary file left behind would show.
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(file, (QStringList{QStringLiteral("classe.scheda"), QStringLiteral("riempi")}));
        QVERIFY(m_finestra->Modificata());
    }

    // ------------------------------------------------------------------ "Esci"

    void esciChiedeSoloDopoLeModifiche() {
        // Leaves three windows in turn: one untouched, one edited, and one whose edit was taken
        // back. Apri() does not reset the counters, so the numbers run on: the questions go 0, 1,
        // 2, 3 and stay at 3, while m_ritorni is 1 after the first window and 2 after the second.
        const QString domanda = QStringLiteral("Le modifiche alla scheda andranno perse. Uscire?");
        Apri(kAddizioni, 1);
        QVERIFY(Premi(m_finestra, "BottoneEsci"));
        Smaltisci();
        QVERIFY(m_messaggi.richieste.empty());
        QVERIFY(m_finestra.isNull());
        QCOMPARE(m_ritorni, 1);

        Apri(kAddizioni, 1);
        QTest::keyClicks(Txt(), "Nome: ");
        const std::string modificato = Txt()->TestoScheda();
        // "No" must keep the window and its text, and must not run the callback.
        m_messaggi.risposta = false;
        QVERIFY(Premi(m_finestra, "BottoneEsci"));
        Smaltisci();
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{1});
        QVERIFY(m_messaggi.richieste.back().domanda);
        QCOMPARE(m_messaggi.richieste.back().testo, domanda);
        QCOMPARE(m_messaggi.richieste.back().padre, m_finestra.data());
        QVERIFY(!m_finestra.isNull());
        QCOMPARE(Txt()->TestoScheda(), modificato);
        QCOMPARE(m_ritorni, 1);

        // The window system's close asks the same.
        static_cast<FinestraAperta*>(m_finestra.data())->ChiusaDalSistema();
        Smaltisci();
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{2});
        QCOMPARE(m_messaggi.richieste.back().testo, domanda);
        QVERIFY(!m_finestra.isNull());

        m_messaggi.risposta = true;
        QVERIFY(Premi(m_finestra, "BottoneEsci"));
        Smaltisci();
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{3});
        QVERIFY(m_finestra.isNull());
        QCOMPARE(m_ritorni, 2);

        // An edit undone is no edit.
        Apri(kAddizioni, 1);
        // After the backspace the text is again that of the drawn sheet, so leaving asks nothing
        // and the count stays at 3.
        QTest::keyClicks(Txt(), "x");
        QTest::keyClick(Txt(), Qt::Key_Backspace);
        QVERIFY(Premi(m_finestra, "BottoneEsci"));
        Smaltisci();
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{3});
        QVERIFY(m_finestra.isNull());
    }

    // ------------------------------------------------------------------ a window that grows

    void laFinestraCresce_data() {
        // Two sizes are markers and not measures: (0, 0) asks for the window's minimum size and
        // (-1, -1) for a maximised window. seiPerRiga tells whether six additions in a row must
        // fit without scrolling.
        QTest::addColumn<QSize>("grandezza");
        QTest::addColumn<bool>("seiPerRiga");
        QTest::newRow("smallest") << QSize(0, 0) << false;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << false;
        QTest::newRow("1280 x 720") << QSize(1280, 720) << true;
        QTest::newRow("1280 x 800 maximised") << QSize(-1, -1) << true;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << true;
        QTest::newRow("1600 x 900") << QSize(1600, 900) << true;
    }
    // Records where the controls are, changes the window's size, and checks that they have not
    // moved while the text box stays inside the window and clear of them.
    void laFinestraCresce() {
        QFETCH(QSize, grandezza);
        QFETCH(bool, seiPerRiga);
        Apri(kAddizioni, 5);
        QCOMPARE(m_finestra->geometry(), QRect(0, 0, 1280, 800));  // today's size and place
        // Places by object name, taken before the size changes. Left out are unnamed widgets, the
        // text box, the inner parts of both boxes and the window's grip, which may move. The
        // correction box itself is included, so it must keep its place.
        std::map<QString, QRect> posti;
        for (QWidget* controllo : m_finestra->findChildren<QWidget*>()) {
            if (!controllo->objectName().isEmpty() && controllo != Txt() &&
                !Txt()->isAncestorOf(controllo) && !Cor()->isAncestorOf(controllo) &&
                controllo->objectName() != QStringLiteral("ManigliaFinestra")) {
                posti[controllo->objectName()] = controllo->geometry();
            }
        }
        m_finestra->showNormal();
        // This test must come first: (-1, -1) also counts as empty for QSize and would otherwise
        // be resized to the minimum.
        if (grandezza == QSize(-1, -1)) {
            m_finestra->showMaximized();
        } else {
            m_finestra->resize(grandezza.isEmpty() ? m_finestra->minimumSize() : grandezza);
        }
        Smaltisci();
        QVERIFY(Premi(m_finestra, "OptionColonne5"));
        Smaltisci();
        const QRect finestra = m_finestra->rect();
        const QRect scheda = Txt()->geometry();
        qInfo("window %dx%d: text box %d,%d %dx%d", finestra.width(), finestra.height(), scheda.x(),
              scheda.y(), scheda.width(), scheda.height());
        QVERIFY(finestra.contains(scheda));
        // The other controls keep their places, clear of the box.
        for (const auto& [nome, posto] : posti) {
            auto* controllo = m_finestra->findChild<QWidget*>(nome);
            QCOMPARE(controllo->geometry(), posto);
            // Geometry is relative to the parent, so only direct children of the window can be
            // compared with the box. The correction box is exempt from the overlap check, though
            // not from keeping its place.
            if (controllo->parentWidget() == m_finestra && controllo->isVisible() &&
                controllo != Cor()) {
                QVERIFY2(!controllo->geometry().intersects(scheda), qPrintable(nome));
                QVERIFY2(finestra.contains(controllo->geometry()), qPrintable(nome));
            }
        }
        // Six additions a row, at the two smaller sizes: no horizontal scroll bar.
        for (const char* carattere : {"OptionCarattere0", "OptionCarattere1"}) {
            QVERIFY(Premi(m_finestra, carattere));
            Smaltisci();
            // The bar's maximum is how far the text can be scrolled sideways, and 0 means that the
            // longest line fits.
            const int oltre = Txt()->horizontalScrollBar()->maximum();
            if (seiPerRiga) QVERIFY2(oltre == 0, carattere);
        }
    }

    // Six exercises a row of every kind of every area, at every size, in the maximised window:
    // the longest line stays within the box, no horizontal scroll bar; the box writes in
    // Arial where it fits, in Arial Narrow where only that fits. The kinds whose exercises
    // are too long for six a row even in Arial Narrow are named, with how far they go over:
    // they stay in Arial, with the scroll bar.
    void seiPerRigaAOgniGrandezza() {
        // One row per area, with the kinds that are too long at each size. For "addizioni", kind 8
        // fits at piccolo but not at medio or grande.
        struct TroppoLunghi {
            std::string_view area;
            std::array<std::vector<int>, 3> tipi;  // by size: piccolo, medio, grande
        };
        // The list is held to in both directions: a kind missing from it must fit, and a kind
        // named in it must not. A change in the length of the exercises, or in the width of the
        // box, therefore means updating it.
        const std::vector<TroppoLunghi> troppoLunghi{
            {"addizioni", {{{}, {8}, {8}}}},
            {"sottrazioni", {{{}, {10}, {10}}}},
            {"moltiplicazioni", {{{}, {}, {1, 2, 3, 4, 5}}}},
            {"divisioni", {{{}, {}, {1, 4, 5}}}},
            {"numeri", {{{4, 5, 7, 8, 9}, {2, 4, 5, 7, 8, 9}, {1, 2, 4, 5, 6, 7, 8, 9}}}},
        };
        const auto troppoLungo = [&](std::string_view area, int grandezza, int tipo) {
            for (const TroppoLunghi& t : troppoLunghi) {
                const auto& tipi = t.tipi[static_cast<std::size_t>(grandezza)];
                if (t.area == area && std::find(tipi.begin(), tipi.end(), tipo) != tipi.end())
                    return true;
            }
            return false;
        };
        // Cases are collected and reported together at the end, so one run names all the kinds
        // that went wrong.
        QStringList sbagliati;
        for (const FinestraStampa& area : FinestreStampa()) {
            for (int tipo = 1; tipo <= area.Tipi(); ++tipo) {
                Apri(static_cast<Area>(&area - FinestreStampa().data()), tipo,
                     static_cast<std::uint64_t>(tipo) * 104729u);
                m_finestra->showMaximized();
                Smaltisci();
                // Set again for each window, because the previous kind of the same area has left
                // its choices on disk, and they would otherwise decide the starting layout.
                QVERIFY(Premi(m_finestra, "OptionRighe1"));
                QVERIFY(Premi(m_finestra, "OptionColonne5"));
                for (int grandezza = 0; grandezza < 3; ++grandezza) {
                    QVERIFY(Premi(m_finestra, QStringLiteral("OptionCarattere%1").arg(grandezza)));
                    Smaltisci();
                    // The widget's font keeps the name Arial even when the text is set in the
                    // narrow face. The face really used is read from the document on the next
                    // line.
                    QCOMPARE(Txt()->font().family(), kArial);  // the box's font as named
                    const QString mostrato = Txt()->document()->defaultFont().family();
                    const int riga = RigaPiuLunga(Txt());
                    // The viewport is the area where text can appear, without the frame and a
                    // vertical scroll bar.
                    const int vista = Txt()->viewport()->width();
                    const int barra = Txt()->horizontalScrollBar()->maximum();
                    const QString caso =
                        QStringLiteral("%1 %2 %3: riga %4 px in %5, vista %6 px")
                            .arg(Q(area.area))
                            .arg(tipo)
                            .arg(Q(kGrandezzeCarattere[static_cast<std::size_t>(grandezza)].nome))
                            .arg(riga)
                            .arg(mostrato)
                            .arg(vista);
                    // Two independent signs must agree: the width measured here and the box's own
                    // scroll bar.
                    const bool entra = riga <= vista && barra == 0;
                    // Whether the text would fit in plain Arial, which decides the expected face.
                    // In a view of 700 px, text of 690 px in Arial must stay in Arial, while text
                    // of 730 px must be shown in Arial Narrow and fit there.
                    const bool largo = Txt()->LarghezzaTesto(Txt()->font()) <= vista;
                    if (troppoLungo(area.area, grandezza, tipo)) {
                        QFont stretto = Txt()->font();
                        stretto.setFamily(kArialNarrow);
                        qInfo("troppo lungo, %d px oltre in Arial Narrow: %s",
                              Txt()->LarghezzaTesto(stretto) - vista, qPrintable(caso));
                        // For a kind on the list, fitting after all is an error, and so is a
                        // switch to Arial Narrow: the narrow face is of no use if the line still
                        // runs over.
                        if (entra || mostrato != kArial) sbagliati << caso;
                    } else if (!entra || mostrato != (largo ? kArial : kArialNarrow)) {
                        sbagliati << caso;
                    }
                }
            }
        }
        QVERIFY2(sbagliati.isEmpty(), qPrintable(sbagliati.join(u'\n')));
    }
};

// Supplies main(), which creates the application object and runs the test slots. The .moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(RicordiTest)
#include "ricordi_test.moc"
