// SPDX-License-Identifier: GPL-3.0-or-later

// "Salva PDF" in the worksheet window: both files as the printer would print them, the
// teacher's edits included, an existing correction replaced only when the teacher agrees, and
// a folder that cannot be written told in Italian with no file left behind.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "desktop/printing/salva_pdf.h"
#include "desktop/printing/stampante_di_sistema.h"
#include "desktop/qt/caratteri.h"
#include "desktop/qt/messaggi.h"
#include "desktop/window/casella_testo.h"
#include "desktop/window/form_stampa.h"
#include "engine/core/spezza_righe.h"
#include "tests/extras/finestre_di_prova.h"
#include "tests/extras/serie.h"
#include "tests/support/leggi_pdf.h"
#include "tests/support/schermi_di_prova.h"
#include "tests/support/sorgente_scriptata.h"

using namespace schede;

namespace {

// Stands in for the file dialog: hands back whatever path the test put in `risposta`, and records
// the call and its parent for later checks. An empty `risposta`, which is also the starting value,
// plays the teacher who cancels.
class SceltaFinta final : public SceltaFilePdf {
  public:
    QString NomeScheda(QWidget* padre) override {
        ++chiamate;
        ultimoPadre = padre;
        return risposta;
    }
    QString risposta;
    int chiamate = 0;
    QWidget* ultimoPadre = nullptr;
};

using test::MessaggiFinti;
using test::Premi;
using test::Q;
using test::Smaltisci;

// Lines as Qt Test compares and prints them.
QStringList Lista(const std::vector<std::string>& righe) {
    QStringList lista;
    for (const std::string& riga : righe) lista.push_back(Q(riga));
    return lista;
}

// The drawn lines of a PDF, or of a text, each with its runs of spaces made one.
QStringList Righe(const std::string& testo) { return Lista(test::RigheDelTesto(testo)); }
QStringList RigheDelPdf(const QString& percorso) { return Lista(test::RigheDelPdf(percorso)); }
// The expected printout is the text wrapped by the engine's own SpezzaRighe at the given width,
// then normalised by the same Righe rules as the PDF side, so differences in spacing do not count
// but a different line break does.
QStringList RigheStampate(const std::string& testo, int larghezza) {
    return Righe(SpezzaRighe(testo, larghezza));
}

// The height of the first word in the PDF, in points: it grows with the font size.
double AltezzaPrimaParola(const QString& percorso) {
    // Lists without words are skipped, so a blank first page does not end the search. With no word
    // anywhere the result is 0, which a caller must rule out before dividing by it.
    for (const auto& parole : test::ParoleDi(test::ContenutoDi(percorso))) {
        if (!parole.empty()) return parole.front().yMax - parole.front().yMin;
    }
    return 0;
}

// The "A + B = R" cells of the printed lines, in order.
std::vector<test::Somma> Somme(const QStringList& righe) {
    // Lines are joined with a space so that a cell broken by wrapping is still found: "12 + 7"
    // followed by "= ____" becomes "12 + 7 = ____".
    return test::SommeStampate(righe.join(QLatin1Char(' ')).toStdString());
}

// The dialog or message box open now, the last one opened first.
QWidget* Modale() {
    // A visible message box wins at once, because it is raised over the file dialog that asked the
    // question. The file dialog is returned when no box is showing, and null when neither is open,
    // whatever order Qt lists the windows in.
    QWidget* trovato = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (qobject_cast<QMessageBox*>(w)) return w;
        if (qobject_cast<QFileDialog*>(w)) trovato = w;
    }
    return trovato;
}

QByteArray Contenuto(const QString& percorso) {
    QFile file(percorso);
    // A file that cannot be opened reads as empty, so a missing file fails a comparison with real
    // content instead of passing unnoticed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
bool Scrivi(const QString& percorso, const QByteArray& contenuto) {
    QFile file(percorso);
    // WriteOnly truncates, so earlier content is replaced. The QFile is closed, and so flushed,
    // when the function returns, which puts the bytes in place before the window under test looks
    // at the folder.
    return file.open(QIODevice::WriteOnly) && file.write(contenuto) == contenuto.size();
}

}  // namespace

// Qt Test runs init and cleanup around each test slot, and for each data row, so the folder, the
// window, its state and the two fakes start fresh. The number source and the printing service live
// as long as the test object, so no test may count on particular operands.
class SalvaPdfTest : public QObject {
    Q_OBJECT

    test::SorgenteContata m_caso{424242};
    StatoCondiviso m_stato;
    // A QPointer because closing may already destroy the window: it then turns null by itself, and
    // cleanup can delete through it without a double delete.
    QPointer<FormStampa> m_finestra;
    StampanteDiSistema m_stampa;  // "Salva PDF" goes through the program's printing service
    SceltaFinta m_scelta;
    MessaggiFinti m_messaggi;
    // Assigning a new folder in init destroys the previous QTemporaryDir, which removes that
    // folder with everything the earlier test left in it.
    std::unique_ptr<QTemporaryDir> m_cartella;

    ConfigurazioneStampa Prova() const {
        return {QStringLiteral("formStampaProva"), QColor(200, 220, 240),
                test::FinestreDiProva()[0].generatori};
    }
    QString In(const char* nome) const {
        return QDir(m_cartella->path()).filePath(QString::fromUtf8(nome));
    }
    CasellaTesto* Txt() const { return m_finestra->findChild<CasellaTesto*>("txtCD"); }
    QStringList Voci() const {
        // Hidden entries are listed too, so a leftover temporary file with a dotted name breaks
        // the exact comparisons. Sorting by name fixes the order: "classe-correzione.pdf" comes
        // before "classe.pdf" because '-' sorts before '.'.
        return QDir(m_cartella->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

  private slots:
    // Runs once, ahead of the first init, so the call is made before any window exists.
    void initTestCase() { FissaSostituzioniCaratteri(); }

    void init() {
        m_cartella = std::make_unique<QTemporaryDir>();
        QVERIFY(m_cartella->isValid());
        m_scelta = SceltaFinta{};
        m_messaggi = MessaggiFinti{};
        // The fakes are registered by address, so they must be reset before this point and stay
        // alive until cleanup withdraws them with null.
        ImpostaSceltaFilePdf(&m_scelta);
        ImpostaMessaggi(&m_messaggi);
        m_stato = StatoCondiviso{};
        m_stato.Tipo = 1;
        m_finestra = new FormStampa(Prova(), m_caso, m_stato, &m_stampa, [] {});
        m_finestra->Mostra();
        Smaltisci();
    }

    void cleanup() {
        // Runs after a failed test as well. The window goes first, while the fakes are still
        // registered, so a message raised during closing would reach the fake instead of opening a
        // real box that waits for an answer.
        if (m_finestra) m_finestra->close();
        delete m_finestra.data();
        Smaltisci();
        ImpostaSceltaFilePdf(nullptr);
        ImpostaMessaggi(nullptr);
    }

    void theButtonSitsBelowNewSheetAndExitLookingLikeThem() {
        FormStampa* finestra = m_finestra.data();
        QVERIFY(finestra != nullptr);
        auto* salva = finestra->findChild<QAbstractButton*>(QStringLiteral("BottoneSalvaPdf"));
        auto* nuova = finestra->findChild<QAbstractButton*>(QStringLiteral("Command2"));
        auto* esci = finestra->findChild<QAbstractButton*>(QStringLiteral("BottoneEsci"));
        // The pointers are checked before use: findChild gives null when no child has that name,
        // and a failed QVERIFY returns from the test.
        QVERIFY(salva && nuova && esci);
        QVERIFY(salva->isVisible());
        QCOMPARE(salva->text(), QStringLiteral("Salva PDF"));
        QCOMPARE(salva->size(), nuova->size());
        QCOMPARE(salva->font(), nuova->font());
        QCOMPARE(salva->iconSize(), nuova->iconSize());
        QVERIFY(!salva->icon().isNull());
        // QRect::bottom() is the last row inside the rectangle: a button at y 100 with height 30
        // has bottom 129. A top of 129 would pass here while sharing that row; the overlap check
        // below covers siblings.
        QVERIFY(salva->geometry().top() >=
                qMax(nuova->geometry().bottom(), esci->geometry().bottom()));
        QVERIFY(finestra->rect().contains(salva->geometry()));
        // It covers no other control.
        for (QWidget* altro :
             finestra->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Direct children alone are compared because geometry() is relative to the parent; a
            // nested widget's coordinates would not be on the same scale. Hidden controls may
            // share the place.
            if (altro == salva || !altro->isVisible()) continue;
            QVERIFY2(!altro->geometry().intersects(salva->geometry()),
                     qPrintable(altro->objectName()));
        }
    }

    void bothFilesHoldTheSheetAsPrintedWithTheTeachersEdits() {
        QVERIFY(Premi(m_finestra, "OptionColonne5"));  // 6 columns: rows longer than a line
        // Ctrl+End puts the cursor after the last character, so the typed words end the sheet and
        // can be looked for as the last printed line.
        QTest::keyClick(Txt(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(Txt(), "Nome e cognome: ______");
        // Read after the typing, so that the expected text carries the edit. The check that
        // follows makes sure the edit really got in, on a line of its own, before the PDF is
        // compared with it.
        const std::string scheda = Txt()->TestoScheda();
        QVERIFY(scheda.find("\r\nNome e cognome: ______") != std::string::npos);
        const std::string correzione = m_finestra->Testi().correzione;

        m_scelta.risposta = In("classe.pdf");
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        QCOMPARE(m_scelta.chiamate, 1);
        QCOMPARE(m_scelta.ultimoPadre, m_finestra.data());
        QVERIFY(m_messaggi.richieste.empty());
        // The correction's name is derived from the chosen one by putting "-correzione" before the
        // extension.
        QCOMPARE(Voci(), (QStringList{"classe-correzione.pdf", "classe.pdf"}));

        const QStringList righeScheda = RigheDelPdf(In("classe.pdf"));
        const QStringList righeCorrezione = RigheDelPdf(In("classe-correzione.pdf"));
        // The two texts wrap at different widths, 100 for the worksheet and 90 for the correction,
        // so the expected lines must be built separately.
        QCOMPARE(righeScheda, RigheStampate(scheda, 100));
        QCOMPARE(righeCorrezione, RigheStampate(correzione, 90));
        QCOMPARE(righeScheda.last(), QStringLiteral("Nome e cognome: ______"));
        // Wrapped: the printout has more lines than the sheet has rows.
        QVERIFY(righeScheda.size() > Righe(scheda).size());

        const auto domande = Somme(righeScheda);
        const auto risposte = Somme(righeCorrezione);
        // Five rows of six columns give 30 cells. Checking both counts first keeps the indexed
        // loop below within range.
        QCOMPARE(domande.size(), std::size_t{5} * 6);
        QCOMPARE(risposte.size(), domande.size());
        for (std::size_t i = 0; i < domande.size(); ++i) {
            QCOMPARE(Q(risposte[i].a), Q(domande[i].a));
            QCOMPARE(Q(risposte[i].b), Q(domande[i].b));
            // Operands are compared as text, the result as a number: "12 + 7 = ____" on the sheet
            // needs "12 + 7 = 19" on the correction. A result still left as underscores converts
            // to 0 and does not match a positive sum.
            QCOMPARE(Q(risposte[i].risultato).toInt(),
                     Q(domande[i].a).toInt() + Q(domande[i].b).toInt());
        }
    }

    void thePdfIsAtTheChosenFontSize() {
        m_scelta.risposta = In("medio.pdf");
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        QVERIFY(Premi(m_finestra, "OptionCarattere2"));  // "grande": 14 points
        // A second name keeps the first PDF in the folder, so the two sizes can be measured side
        // by side.
        m_scelta.risposta = In("grande.pdf");
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        QVERIFY(m_messaggi.richieste.empty());
        const double medio = AltezzaPrimaParola(In("medio.pdf"));
        const double grande = AltezzaPrimaParola(In("grande.pdf"));
        QVERIFY(medio > 0);
        // The ratio is compared, since a word's height is not itself the point size. 14/12 is
        // about 1.167, and the tolerance accepts roughly 1.137 to 1.197: 13 points (1.083) or 15
        // points (1.25) would fail.
        QVERIFY2(qAbs(grande / medio - 14.0 / 12.0) < 0.03,
                 qPrintable(QStringLiteral("%1 / %2").arg(grande).arg(medio)));
        // The larger font must not change where lines break or what they say.
        QCOMPARE(RigheDelPdf(In("grande.pdf")), RigheDelPdf(In("medio.pdf")));
    }

    void aNameWithoutExtensionGetsIt() {
        m_scelta.risposta = In("senza");
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        QVERIFY(m_messaggi.richieste.empty());
        // The extension is settled before the correction's name is formed, so both files end in
        // ".pdf".
        QCOMPARE(Voci(), (QStringList{"senza-correzione.pdf", "senza.pdf"}));
    }

    void cancellingWritesNothing() {
        m_scelta.risposta.clear();
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        // One call shows that the chooser was really asked; without it, a button that did nothing
        // would pass the other checks.
        QCOMPARE(m_scelta.chiamate, 1);
        QVERIFY(m_messaggi.richieste.empty());
        QVERIFY(Voci().isEmpty());
    }

    void anExistingCorrectionIsReplacedOnlyIfTheTeacherAgrees() {
        // Just the correction exists beforehand. The file dialog asks about the name the teacher
        // picks, so the derived name needs a question from the window itself.
        QVERIFY(Scrivi(In("classe-correzione.pdf"), "correzione di ieri"));
        m_scelta.risposta = In("classe.pdf");
        m_messaggi.risposta = false;
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{1});
        QVERIFY(m_messaggi.richieste[0].domanda);
        QVERIFY2(m_messaggi.richieste[0].testo.contains("classe-correzione.pdf"),
                 qPrintable(m_messaggi.richieste[0].testo));
        // Refusing stops the whole save: the worksheet is not written either, although its own
        // name was free.
        QCOMPARE(Voci(), QStringList{"classe-correzione.pdf"});
        QCOMPARE(Contenuto(In("classe-correzione.pdf")), QByteArray("correzione di ieri"));

        m_messaggi.risposta = true;
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        QCOMPARE(Voci(), (QStringList{"classe-correzione.pdf", "classe.pdf"}));
        // "%PDF" is the signature that opens a PDF file, so this tells a new document from the old
        // plain text.
        QVERIFY(Contenuto(In("classe-correzione.pdf")).startsWith("%PDF"));
    }

    void aFolderThatCannotBeWrittenIsToldAndLeavesNoFile() {
        // The subfolder "manca" is never created, so the path is well formed but its folder does
        // not exist.
        m_scelta.risposta = In("manca/classe.pdf");
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{1});
        const auto& messaggio = m_messaggi.richieste[0];
        QVERIFY(!messaggio.domanda);
        QVERIFY2(messaggio.testo.contains("Non è stato possibile salvare il file") &&
                     messaggio.testo.contains("classe.pdf") &&
                     messaggio.testo.contains("non esiste"),
                 qPrintable(messaggio.testo));
        // Voci lists folders too, so this also shows that saving did not create "manca" to get
        // round the fault.
        QVERIFY(Voci().isEmpty());
    }

    // The reason comes from the system's error code, in Italian, whatever the fault.
    void aFileFaultIsToldWithItsReasonInItalian_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("motivo");
        // /dev/null is a device, so the system refuses to go through it as if it were a folder.
        QTest::newRow("not a folder")
            << QStringLiteral("/dev/null/classe.pdf")
            << QStringLiteral("Una parte del percorso non è una cartella.");
        // 300 letters plus ".pdf" make 304 bytes, over the 255 that Linux file systems commonly
        // allow for one name.
        QTest::newRow("name too long")
            << QString(300, u'n') + ".pdf" << QStringLiteral("Il nome è troppo lungo.");
        QTest::newRow("a folder") << QStringLiteral("cartella.pdf")
                                  << QStringLiteral("Con quel nome c'è già una cartella.");
    }
    void aFileFaultIsToldWithItsReasonInItalian() {
        QFETCH(QString, nome);
        QFETCH(QString, motivo);
        // Made for all the rows, though just the last one aims at it; this is why the final
        // listing expects exactly this entry.
        QVERIFY(QDir(m_cartella->path()).mkdir("cartella.pdf"));
        m_scelta.risposta = nome.startsWith('/') ? nome : In(nome.toUtf8().constData());
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{1});
        const QString testo = m_messaggi.richieste[0].testo;
        // The reason must fill a whole line of the message, and no parenthesis may appear
        // anywhere, so an error detail added in brackets would fail the test.
        QVERIFY2(testo.contains("\n" + motivo + "\n") && !testo.contains('('), qPrintable(testo));
        QCOMPARE(Voci(), QStringList{"cartella.pdf"});
    }

    void whenTheCorrectionCannotBeWrittenTheWorksheetIsLeftAsItWas() {
        // A folder sitting on the correction's name makes the second file impossible to write
        // while the first one could be, which tests that the pair is saved together or not at all.
        QVERIFY(QDir(m_cartella->path()).mkdir("classe-correzione.pdf"));
        QVERIFY(Scrivi(In("classe.pdf"), "scheda di ieri"));
        m_scelta.risposta = In("classe.pdf");
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{1});
        QVERIFY(!m_messaggi.richieste[0].domanda);
        QVERIFY2(m_messaggi.richieste[0].testo.contains("classe-correzione.pdf"),
                 qPrintable(m_messaggi.richieste[0].testo));
        QCOMPARE(Contenuto(In("classe.pdf")), QByteArray("scheda di ieri"));
        QCOMPARE(Voci(), (QStringList{"classe-correzione.pdf", "classe.pdf"}));
    }

    // Another save holds the folder (here `flock DIR sleep`, as another user could): the
    // window waits a few seconds, then says so; the old pair stays, and nothing is left.
    void aFolderHeldByAnotherSaveIsToldAndTheOldPairStays() {
        QVERIFY(Scrivi(In("classe.pdf"), "scheda di ieri"));
        QVERIFY(Scrivi(In("classe-correzione.pdf"), "correzione di ieri"));
        QProcess altro;
        altro.start(QStringLiteral("flock"), {m_cartella->path(), "sleep", "60"});
        // This confirms that the process started, not that it has the lock yet; the loop below
        // waits for that.
        QVERIFY(altro.waitForStarted());
        // flock locks belong to an open file description, so a separate open of the same folder
        // competes with the other process as any other program would.
        const int cartella = ::open(QFile::encodeName(m_cartella->path()).constData(),
                                    O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(cartella >= 0);
        bool preso = false;
        for (int i = 0; i < 500 && !preso; ++i) {
            // A non-blocking attempt that fails with EWOULDBLOCK proves that someone else holds
            // the lock. If it succeeds, the test has taken the lock itself and must give it back,
            // or the other process could not get it. With 500 tries 10 ms apart, the wait ends
            // after about five seconds.
            preso = ::flock(cartella, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            if (!preso) {
                ::flock(cartella, LOCK_UN);
                QTest::qWait(10);
            }
        }
        ::close(cartella);
        QVERIFY2(preso, "flock did not take the folder");

        m_scelta.risposta = In("classe.pdf");
        // A correction already exists, so the window may ask about replacing it. Answering yes
        // lets the save go on to the held folder, and the search below skips questions to find the
        // error message.
        m_messaggi.risposta = true;
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
        const qint64 attesa = orologio.elapsed();
        // The process would sleep for 60 seconds; it is ended as soon as the save has returned.
        altro.kill();
        altro.waitForFinished();
        const auto messaggio =
            std::find_if(m_messaggi.richieste.begin(), m_messaggi.richieste.end(),
                         [](const auto& r) { return !r.domanda; });
        QVERIFY(messaggio != m_messaggi.richieste.end());
        QVERIFY2(messaggio->testo.contains(
                     "\nUn altro salvataggio in quella cartella è in corso: riprova tra poco.\n"
                     "Non è stato salvato nessun file."),
                 qPrintable(messaggio->testo));
        QCOMPARE(Contenuto(In("classe.pdf")), QByteArray("scheda di ieri"));
        QCOMPARE(Contenuto(In("classe-correzione.pdf")), QByteArray("correzione di ieri"));
        QCOMPARE(Voci(), (QStringList{"classe-correzione.pdf", "classe.pdf"}));
        // The time waited is logged and not checked, so a slow machine cannot fail the test.
        qInfo("attesa della cartella occupata: %lld ms", static_cast<long long>(attesa));
    }

    void theStandardDialogSavesPdfAndAsksBeforeReplacing() {
        // The dialog is built and inspected without being shown, so nothing here waits for input.
        const std::unique_ptr<QFileDialog> dialogo = DialogoSalvaPdf(m_finestra);
        QCOMPARE(dialogo->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(!dialogo->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialogo->defaultSuffix(), QStringLiteral("pdf"));
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Salva la scheda in PDF"));
        QVERIFY(dialogo->nameFilters().contains(QStringLiteral("Documenti PDF (*.pdf)")));
        QCOMPARE(dialogo->labelText(QFileDialog::Accept), QStringLiteral("Salva"));
        QCOMPARE(dialogo->labelText(QFileDialog::Reject), QStringLiteral("Annulla"));
    }

    // The real dialog, answered by the test: an existing worksheet file is replaced only after
    // the dialog's own question.
    void theRealDialogAsksBeforeReplacingAnExistingWorksheet() {
        // Null withdraws the fake chooser set by init, and the button opens the real dialog. The
        // fake for messages stays, so any QMessageBox seen below comes from the dialog and not
        // from the window.
        ImpostaSceltaFilePdf(nullptr);
        QVERIFY(Scrivi(In("classe.pdf"), "scheda di ieri"));
        // The refusal must come first: it leaves the old worksheet in place for the second pass to
        // replace, and no correction that would call for another question.
        for (const bool sostituisci : {false, true}) {
            // What the teacher does, one step per modal window as it comes up.
            int passo = 0;
            int attese = 0;
            QString domanda;
            // Premi does not return while the dialog is open, so the answers come from a timer
            // that fires inside the dialog's own event loop.
            QTimer mano;
            mano.setInterval(10);
            connect(&mano, &QTimer::timeout, this, [&] {
                QWidget* modale = Modale();
                // One action per tick: go to the folder, then type the name, then accept. A later
                // tick checks that the previous step took effect before moving on.
                if (auto* dialogo = qobject_cast<QFileDialog*>(modale); dialogo && passo == 0) {
                    // The name is typed in the dialog's own folder view once it is there.
                    auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    if (QFileInfo(dialogo->directory().path()) != QFileInfo(m_cartella->path())) {
                        dialogo->setDirectory(m_cartella->path());
                    } else if (nome && nome->text() != QStringLiteral("classe.pdf")) {
                        nome->setText(QStringLiteral("classe.pdf"));
                    } else if (nome) {
                        // Moved on before the accept is queued, so that the next tick cannot
                        // accept a second time.
                        passo = 1;
                        // As its "Salva" button does; after this step returns, since the
                        // question it may ask runs a loop of its own.
                        QTimer::singleShot(0, dialogo,
                                           [dialogo] { static_cast<QDialog*>(dialogo)->accept(); });
                    }
                } else if (auto* box = qobject_cast<QMessageBox*>(modale); box && passo == 1) {
                    // The step changes before the click, because the click closes the box and
                    // control may return to the dialog before this handler ends.
                    passo = 2;
                    domanda = box->text();
                    box->button(sostituisci ? QMessageBox::Yes : QMessageBox::No)->click();
                } else if (auto* ancora = qobject_cast<QFileDialog*>(modale);
                           ancora && passo == 2 && (!sostituisci || ++attese > 100)) {
                    // After "No" the dialog stays open, as it should: cancel it. After "Sì"
                    // it should have closed; if it has not, end the test rather than hang.
                    passo = 3;
                    // On the "Sì" pass this is reached after more than 100 ticks, about a second,
                    // and the step left at 3 fails the check for 2 below. On the "No" pass
                    // `attese` is never counted and the cancel comes at the next tick.
                    ancora->reject();
                }
            });
            mano.start();
            QVERIFY(Premi(m_finestra, "BottoneSalvaPdf"));
            mano.stop();
            QVERIFY2(domanda.contains("classe.pdf"), qPrintable(domanda));
            if (sostituisci) {
                QCOMPARE(passo, 2);
                QVERIFY(Contenuto(In("classe.pdf")).startsWith("%PDF"));
                QVERIFY(Contenuto(In("classe-correzione.pdf")).startsWith("%PDF"));
            } else {
                QCOMPARE(passo, 3);
                QCOMPARE(Contenuto(In("classe.pdf")), QByteArray("scheda di ieri"));
                // After the refusal and the cancel there is no correction either: nothing is
                // written until the dialog is accepted.
                QCOMPARE(Voci(), QStringList{"classe.pdf"});
            }
        }
        // Neither pass made the window speak: the replacement question was the dialog's own.
        QVERIFY(m_messaggi.richieste.empty());
    }
};

QTEST_MAIN(SalvaPdfTest)
#include "salva_pdf_test.moc"
