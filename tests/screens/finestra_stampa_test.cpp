// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet window on its own: its first sheet, its options, the edits that survive and
// those that do not, the 64,000-character limit, the print buttons and "Esci".

#include <QClipboard>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "desktop/qt/caratteri.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/casella_testo.h"
#include "desktop/window/form_stampa.h"
#include "engine/core/nuova_scheda.h"
#include "engine/exercises/finestre.h"
#include "tests/support/schermi_di_prova.h"
#include "tests/support/sorgente_scriptata.h"
#include "tests/support/testo_scheda.h"

using namespace schede;
using schede::test::Premi;
using schede::test::Px;
using schede::test::Smaltisci;

namespace {

// A kind of our own at Tipo 2: one die per cell, so every sheet shows which draws made it. Tipo
// 1 writes another sheet, so a window that ignored Tipo would show it.
void GeneratoreProva(Contesto& c) {
    // Griglia calls the function once for each cell, so a sheet of 5 rows and 2 columns takes 10
    // draws. A draw of 437 becomes the cell "437 + 1 = ___".
    Griglia(c, "ESEGUI LE PROVE", [&] {
        const Decimale n = Decimale::daIntero(c.Dado(1000));
        const Decimale uno = Decimale::daIntero(1);
        return Esercizio{.operazione = Operazione::Somma,
                         .termini = {{n}, {uno}},
                         .risultato = {n + uno, {}, true},
                         .forma = {.spazio = "___"}};
    });
}
void AltroGeneratore(Contesto& c) {
    // Its cells take nothing from the source, so a window that chose this kind would show in the
    // count of draws as well as in the heading.
    Griglia(c, "NON QUESTA", [] {
        return Esercizio{Operazione::Somma, {{Decimale{}}}, {Decimale{}, {}, true}};
    });
}
// The position is Tipo less one: Tipo 2, which the tests set, picks GeneratoreProva.
const Generatore kTabellaProva[] = {AltroGeneratore, GeneratoreProva};
// A name and a colour that none of the five real windows has, so controlliEAspetto can tell they
// come from the configuration.
const ConfigurazioneStampa kProva{QStringLiteral("formStampaProva"), QColor(10, 20, 30),
                                  kTabellaProva};
// Shared by the window's source and its twin: the same seed gives the same draws in the same
// order.
constexpr std::uint64_t kSeme = 20031214;

// The same sheets as the window's, drawn from a twin of its source.
struct Gemello {
    // Moves on with every sheet, so the twin stays in step only if Prossima is called once for
    // each sheet the window draws, in the same order and with the same sizes.
    test::SorgenteContata caso{kSeme};
    Scheda testi;
    // The 2 is the Tipo that Apri sets. The caller receives a copy, so an earlier sheet can still
    // be compared after the next one is generated.
    Scheda Prossima(int righe, int colonne) {
        GeneraScheda(testi, kTabellaProva, caso, {2, righe, colonne});
        return testi;
    }
};

}  // namespace

// Each test opens a window over a fresh numbered source and checks it from three sides: the shared
// state it writes, the texts in its two boxes and the number of draws it made. The count tells a
// real redraw from a text that merely stayed the same.
class FinestraStampaTest : public QObject {
    Q_OBJECT

    test::SorgenteContata* m_caso = nullptr;
    // The window writes its choices here, so the tests read them back from this member.
    StatoCondiviso m_stato;
    test::StampaFinta m_stampa;
    // Counts the calls to the function the window is given for going back to the menu.
    int m_ritorni = 0;
    // Turns null when the window destroys itself, as "Esci" makes it do, so the delete in cleanup
    // then does nothing.
    QPointer<FormStampa> m_finestra;

    // The state is reset before the window is built, because it reads Tipo from there for its
    // first sheet. A null stampa opens a window without a printing service.
    FormStampa* Apri(ServizioStampa* stampa) {
        m_stato = StatoCondiviso{};
        m_stato.Tipo = 2;
        m_finestra = new FormStampa(kProva, *m_caso, m_stato, stampa, [this] { ++m_ritorni; });
        m_finestra->Mostra();
        Smaltisci();
        return m_finestra;
    }
    CasellaTesto* Txt() const { return m_finestra->findChild<CasellaTesto*>("txtCD"); }
    CasellaTesto* Cor() const { return m_finestra->findChild<CasellaTesto*>("TextCor"); }
    // A missing option counts as not chosen, so a wrong name fails the check.
    bool Scelta(const QString& nome) const {
        auto* opzione = m_finestra->findChild<QRadioButton*>(nome);
        return opzione && opzione->isChecked();
    }

  private slots:
    void initTestCase() { FissaSostituzioniCaratteri(); }
    // The kept choices outlive a window. Without forgetting them, a test that chose 25 rows would
    // change the first sheet of the next one, and the 5 by 2 expected there would fail.
    void init() {
        m_caso = new test::SorgenteContata(kSeme);
        test::DimenticaScelte();
        m_stampa.lavori.clear();
        m_ritorni = 0;
    }
    // The window goes before the source it draws from, with its pending events handled in between.
    void cleanup() {
        delete m_finestra.data();
        Smaltisci();
        delete m_caso;
    }

    void primoFoglioAllApertura() {
        Apri(&m_stampa);
        Gemello gemello;
        const Scheda attesa = gemello.Prossima(5, 2);
        // Apri left a blank state with only Tipo filled in, so these values were written by the
        // window.
        QCOMPARE(m_stato.Righe, 5);
        QCOMPARE(m_stato.Colonne, 2);
        QCOMPARE(m_stato.DimensioneCarattere, 12);
        QCOMPARE(Txt()->TestoScheda(), attesa.scheda);
        QCOMPARE(Cor()->TestoScheda(), attesa.correzione);
        QCOMPARE(m_finestra->Testi().correzione, attesa.correzione);
        // Ten cells, ten draws: the sheet was generated once, not a second time when the window
        // was shown.
        QCOMPARE(m_caso->Estratte(), std::size_t{10});
        const auto sheet = test::Scomponi(Txt()->TestoScheda());
        QCOMPARE(sheet.messaggio, std::string("ESEGUI LE PROVE"));
        QCOMPARE(sheet.righe.size(), std::size_t{5});
        // The option buttons have to agree with the state, not only the sheet.
        QVERIFY(Scelta("OptionRighe1"));
        QVERIFY(Scelta("OptionColonne1"));
        QVERIFY(Scelta("OptionCarattere1"));
        QCOMPARE(Txt()->font().pointSizeF(), 12.0);
    }

    // The focus leaving the program and coming back is no new opening: nothing is redrawn.
    void ilRitornoDelFuocoNonRidisegna() {
        Apri(&m_stampa);
        // The typed note is the witness: any redraw would wipe it out.
        QTest::keyClicks(Txt(), "mia nota ");
        const std::string modificato = Txt()->TestoScheda();
        const std::size_t estratte = m_caso->Estratte();

        QWidget altra;
        altra.show();
        altra.activateWindow();
        QApplication::setActiveWindow(&altra);
        Smaltisci();
        QApplication::setActiveWindow(m_finestra);
        // The activation is also sent by hand, so the window receives one whether or not the
        // platform delivers it.
        QEvent attiva(QEvent::WindowActivate);
        QCoreApplication::sendEvent(m_finestra, &attiva);
        // Hiding and showing the same window again is no new opening either.
        m_finestra->hide();
        m_finestra->Mostra();
        Smaltisci();

        QCOMPARE(m_caso->Estratte(), estratte);
        QCOMPARE(Txt()->TestoScheda(), modificato);
        QCOMPARE(m_stato.Righe, 5);
    }

    // After a visit that chose 25 rows, 6 columns and "grande", the next window takes them up
    // again; with the kept choices gone it starts from the defaults.
    void unaNuovaAperturaRiprendeLeScelte() {
        Apri(&m_stampa);
        QVERIFY(Premi(m_finestra, "OptionRighe5"));
        QVERIFY(Premi(m_finestra, "OptionColonne5"));
        QVERIFY(Premi(m_finestra, "OptionCarattere2"));
        // The options count from 0: number 5 of the rows stands for 25, number 5 of the columns
        // for 6, and number 2 of the type sizes for 14 points.
        QCOMPARE(m_stato.Righe, 25);
        QCOMPARE(m_stato.Colonne, 6);
        QCOMPARE(m_stato.DimensioneCarattere, 14);
        QCOMPARE(test::Scomponi(Txt()->TestoScheda()).righe.size(), std::size_t{25});
        QVERIFY(Premi(m_finestra, "BottoneEsci"));
        // Premi also runs the pending deletions, so the window is already gone here.
        QVERIFY(m_finestra.isNull());

        const StatoCondiviso lasciato = m_stato;
        QCOMPARE(lasciato.Righe, 25);  // the shared variables keep the last choices
        // With the shared state blank again, the 25, 6 and 14 found below can only come from the
        // kept choices.
        m_stato = StatoCondiviso{};
        m_stato.Tipo = 2;
        m_finestra = new FormStampa(kProva, *m_caso, m_stato, &m_stampa, [] {});
        m_finestra->Mostra();
        Smaltisci();
        QCOMPARE(m_stato.Righe, 25);
        QCOMPARE(m_stato.Colonne, 6);
        QCOMPARE(m_stato.DimensioneCarattere, 14);
        QVERIFY(Scelta("OptionRighe5"));
        QVERIFY(Scelta("OptionColonne5"));
        QVERIFY(Scelta("OptionCarattere2"));
        QCOMPARE(Txt()->font().pointSizeF(), 14.0);
        QCOMPARE(test::Scomponi(Txt()->TestoScheda()).righe.size(), std::size_t{25});
        // Deleted directly, without passing through "Esci".
        delete m_finestra.data();
        Smaltisci();

        test::DimenticaScelte();
        // The state is not blanked this time and still holds 25, 6 and 14, so the window has to
        // write the defaults over it.
        m_finestra = new FormStampa(kProva, *m_caso, m_stato, &m_stampa, [] {});
        m_finestra->Mostra();
        Smaltisci();
        QCOMPARE(m_stato.Righe, 5);
        QCOMPARE(m_stato.Colonne, 2);
        QCOMPARE(m_stato.DimensioneCarattere, 12);
        QVERIFY(Scelta("OptionRighe1"));
        QVERIFY(Scelta("OptionColonne1"));
        QVERIFY(Scelta("OptionCarattere1"));
        QCOMPARE(Txt()->font().pointSizeF(), 12.0);
        const auto sheet = test::Scomponi(Txt()->TestoScheda());
        QCOMPARE(sheet.righe.size(), std::size_t{5});
    }

    // Only the two sizes that differ from the initial 12 points; "medio" serves below as the way
    // back.
    void ilCarattereTieneLeModifiche_data() {
        QTest::addColumn<QString>("opzione");
        QTest::addColumn<int>("punti");
        QTest::newRow("piccolo") << "OptionCarattere0" << 10;
        QTest::newRow("grande") << "OptionCarattere2" << 14;
    }
    void ilCarattereTieneLeModifiche() {
        QFETCH(QString, opzione);
        QFETCH(int, punti);
        Apri(&m_stampa);
        Txt()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Txt(), "aggiunta della maestra");
        const std::string modificato = Txt()->TestoScheda();
        // Taken after the typing, so any later draw would be due to the change of size.
        const std::size_t estratte = m_caso->Estratte();

        QVERIFY(Premi(m_finestra, opzione));
        QCOMPARE(m_stato.DimensioneCarattere, punti);
        QCOMPARE(Txt()->font().pointSize(), punti);
        QCOMPARE(Txt()->TestoScheda(), modificato);
        QCOMPARE(m_caso->Estratte(), estratte);
        // Going back to 12 points must leave the edit alone as well.
        QVERIFY(Premi(m_finestra, "OptionCarattere1"));
        QCOMPARE(Txt()->font().pointSize(), 12);
        QCOMPARE(Txt()->TestoScheda(), modificato);
    }

    // Every choice of rows or columns draws a new sheet of that size and drops the edits.
    void righeEColonneRidisegnano() {
        Apri(&m_stampa);
        Gemello gemello;
        // The window drew its first sheet on opening. The twin has to draw it too, or every
        // comparison below would be one sheet behind.
        gemello.Prossima(5, 2);
        struct Passo {
            const char* opzione;
            int righe, colonne;
        };
        // Each step changes one dimension and keeps the other: from 5 by 2, OptionRighe0 gives 3
        // by 2, then OptionColonne0 gives 3 by 1. All twelve options appear once, with
        // OptionRighe1 and OptionColonne1 last: they are chosen at the start, and pressing them
        // then would draw nothing.
        const Passo passi[] = {
            {"OptionRighe0", 3, 2},    {"OptionColonne0", 3, 1},  {"OptionRighe2", 10, 1},
            {"OptionColonne2", 10, 3}, {"OptionRighe3", 15, 3},   {"OptionColonne3", 15, 4},
            {"OptionRighe4", 20, 4},   {"OptionColonne4", 20, 5}, {"OptionRighe5", 25, 5},
            {"OptionColonne5", 25, 6}, {"OptionRighe1", 5, 6},    {"OptionColonne1", 5, 2},
        };
        for (const Passo& passo : passi) {
            Txt()->moveCursor(QTextCursor::Start);
            // Had the edit survived the redraw, the comparison with the twin's sheet would fail.
            QTest::keyClicks(Txt(), "XYZ");
            QVERIFY2(Premi(m_finestra, passo.opzione), passo.opzione);
            const Scheda attesa = gemello.Prossima(passo.righe, passo.colonne);
            QCOMPARE(m_stato.Righe, passo.righe);
            QCOMPARE(m_stato.Colonne, passo.colonne);
            QCOMPARE(Txt()->TestoScheda(), attesa.scheda);
            QCOMPARE(Cor()->TestoScheda(), attesa.correzione);
            const auto sheet = test::Scomponi(Txt()->TestoScheda());
            QCOMPARE(static_cast<int>(sheet.righe.size()), passo.righe);
            // Counts the cells of the first row: a number, " + 1 = ___" and thirteen spaces make
            // one cell, so with 6 columns the pattern has to match six times.
            QCOMPARE(static_cast<int>(
                         test::Celle(sheet.righe.front(), std::regex(R"((\d+) \+ 1 = ___ {13})"))
                             .size()),
                     passo.colonne);
        }
        // The option already chosen is no new choice: the sheet and the edits stay.
        QTest::keyClicks(Txt(), "resta");
        // The last step left 5 rows and 2 columns, so OptionColonne1 is already on.
        const std::string modificato = Txt()->TestoScheda();
        QVERIFY(Premi(m_finestra, "OptionColonne1"));
        QCOMPARE(Txt()->TestoScheda(), modificato);
    }

    void nuovaSchedaRidisegna() {
        Apri(&m_stampa);
        Gemello gemello;
        const Scheda prima = gemello.Prossima(5, 2);
        QVERIFY(Premi(m_finestra, "Command2"));
        const Scheda seconda = gemello.Prossima(5, 2);
        // If the two sheets were equal, the comparisons below would pass even without a redraw.
        QVERIFY(seconda.scheda != prima.scheda);
        QCOMPARE(Txt()->TestoScheda(), seconda.scheda);
        QCOMPARE(Cor()->TestoScheda(), seconda.correzione);
    }

    // The limit counts a line break as two characters, as the sheet text holds it.
    void limiteAllaDigitazione() {
        Apri(&m_stampa);
        std::string base;
        // Each line is eight letters and a two-character break, ten in all: 6399 lines make 63,990
        // and leave room for ten more.
        for (int i = 0; i < 6399; ++i) base += "abcdefgh\r\n";
        Txt()->ImpostaTestoScheda(base);
        QCOMPARE(Txt()->Lunghezza(), 63990);
        Txt()->moveCursor(QTextCursor::End);
        // Twelve keys for ten places: the last two, "1" and "2", are refused.
        QTest::keyClicks(Txt(), "123456789012");
        QCOMPARE(Txt()->Lunghezza(), 64000);
        QCOMPARE(Txt()->TestoScheda(), base + "1234567890");
        // Full: no key gets in, not even a line break.
        QTest::keyClick(Txt(), Qt::Key_Return);
        QTest::keyClicks(Txt(), "z");
        QCOMPARE(Txt()->TestoScheda(), base + "1234567890");
        // One character free: a line break, which is two, still does not fit.
        QTest::keyClick(Txt(), Qt::Key_Backspace);
        QTest::keyClick(Txt(), Qt::Key_Return);
        QCOMPARE(Txt()->TestoScheda(), base + "123456789");
        // A second deletion brings the length down to 63,998, and the break then fits exactly.
        QTest::keyClick(Txt(), Qt::Key_Backspace);
        QTest::keyClick(Txt(), Qt::Key_Return);
        QCOMPARE(Txt()->TestoScheda(), base + "12345678\r\n");
        QCOMPARE(Txt()->Lunghezza(), 64000);
        // What is selected makes room for what replaces it.
        QTextCursor cursore = Txt()->textCursor();
        // Selects "abc" in a full text. The X replaces it and leaves 63,998 characters, Y and Z
        // fill the two places, and W is refused.
        cursore.movePosition(QTextCursor::Start);
        cursore.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 3);
        Txt()->setTextCursor(cursore);
        QTest::keyClicks(Txt(), "XYZW");
        QCOMPARE(Txt()->TestoScheda().substr(0, 8), std::string("XYZdefgh"));
        QCOMPARE(Txt()->Lunghezza(), 64000);
    }

    void limiteAlloIncolla_data() {
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<bool>("tuttoSelezionato");
        QString lungo;
        // Nine characters a line with its break, so 8000 lines come to 72,000, over the limit.
        for (int i = 0; i < 8000; ++i) lungo += QStringLiteral("riga %1 \r\n").arg(i % 10);
        QTest::newRow("in coda, con CR LF") << lungo << false;
        // replace works in place, so it is given a copy. With bare LF this text is exactly 64,000
        // characters long, yet it counts as 72,000: a limit that took a break for one character
        // would let it all in.
        QTest::newRow("al posto di tutto, con LF") << QString{lungo}.replace("\r\n", "\n") << true;
        // With no line breaks, only the plain count of characters is at work.
        QTest::newRow("al posto di tutto, senza a capo") << QString(70000, u'x') << true;
    }
    void limiteAlloIncolla() {
        QFETCH(QString, incollato);
        QFETCH(bool, tuttoSelezionato);
        Apri(&m_stampa);
        // toPlainText gives breaks as LF, while TestoScheda holds them as CR LF; the pasted text
        // is compared in the first form.
        const QString prima = Txt()->toPlainText();
        if (tuttoSelezionato)
            Txt()->selectAll();
        else
            Txt()->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(incollato);
        Txt()->paste();
        const QString dopo = Txt()->toPlainText();
        // With everything selected the paste replaces the sheet, so the whole text is what got in;
        // otherwise it is what follows the old text.
        const QString entrato = tuttoSelezionato ? dopo : dopo.mid(prima.size());
        QVERIFY(tuttoSelezionato || dopo.startsWith(prima));
        // A start of the pasted text got in, as much as fits, with its line breaks as LF.
        QVERIFY(QString{incollato}.replace("\r\n", "\n").startsWith(entrato));
        QVERIFY(Txt()->Lunghezza() <= kLimiteTesto);
        // One short is allowed: when a single place is left and a break comes next, its two
        // characters do not fit.
        QVERIFY2(Txt()->Lunghezza() >= kLimiteTesto - 1,
                 qPrintable(QString::number(Txt()->Lunghezza())));
        // size() counts bytes, which match the characters because these texts are plain ASCII.
        QCOMPARE(static_cast<int>(Txt()->TestoScheda().size()), Txt()->Lunghezza());
    }

    void stampaSchedaConLeModifiche() {
        Apri(&m_stampa);
        Gemello gemello;
        const Scheda attesa = gemello.Prossima(5, 2);
        // A change of type size draws nothing, so the twin's first sheet is still the one on show.
        QVERIFY(Premi(m_finestra, "OptionCarattere2"));
        Txt()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(Txt(), "Nome:");
        QVERIFY(Premi(m_finestra, "btnCD"));
        QCOMPARE(m_stampa.lavori.size(), std::size_t{1});
        const auto& lavoro = m_stampa.lavori.front();
        // What is printed is the text in the box, edit included, not the sheet as generated.
        QCOMPARE(lavoro.testo, "Nome:" + attesa.scheda);
        // The sheet is printed with width 100, the correction with 90.
        QCOMPARE(lavoro.larghezza, 100);
        QCOMPARE(lavoro.punti, 14);
        QCOMPARE(lavoro.finestra, m_finestra.data());
    }

    void stampaCorrezione() {
        Apri(&m_stampa);
        Gemello gemello;
        const Scheda attesa = gemello.Prossima(5, 2);
        Txt()->moveCursor(QTextCursor::Start);
        // The edit goes into the sheet's box only, so the correction printed must still equal the
        // generated one.
        QTest::keyClicks(Txt(), "modifica che la correzione non vede");
        QVERIFY(Premi(m_finestra, "Command1"));
        // A new size between the two prints: each job has to carry the size in force when it was
        // asked for, 12 and then 10.
        QVERIFY(Premi(m_finestra, "OptionCarattere0"));
        QVERIFY(Premi(m_finestra, "Command1"));
        QCOMPARE(m_stampa.lavori.size(), std::size_t{2});
        for (const auto& lavoro : m_stampa.lavori) {
            QCOMPARE(lavoro.testo, attesa.correzione);
            QCOMPARE(lavoro.larghezza, 90);
            QCOMPARE(lavoro.finestra, m_finestra.data());
        }
        QCOMPARE(m_stampa.lavori[0].punti, 12);
        QCOMPARE(m_stampa.lavori[1].punti, 10);
    }

    // The null pointer given to Apri stands for a program without printing: both buttons can still
    // be pressed, and the window stays open with its text unchanged.
    void senzaServizioLaStampaNonFaNulla() {
        Apri(nullptr);
        const std::string prima = Txt()->TestoScheda();
        QVERIFY(Premi(m_finestra, "btnCD"));
        QVERIFY(Premi(m_finestra, "Command1"));
        QCOMPARE(Txt()->TestoScheda(), prima);
        QVERIFY(m_finestra->isVisible());
    }

    void esciTornaAlMenuEDistrugge() {
        Apri(&m_stampa);
        QVERIFY(Premi(m_finestra, "BottoneEsci"));
        // Exactly one return to the menu: a second call would open it twice.
        QCOMPARE(m_ritorni, 1);
        QVERIFY(m_finestra.isNull());
    }

    void controlliEAspetto() {
        Apri(&m_stampa);
        FormStampa* finestra = m_finestra.data();
        QVERIFY(finestra != nullptr);
        QCOMPARE(finestra->objectName(), QStringLiteral("formStampaProva"));
        QCOMPARE(finestra->palette().color(QPalette::Window), QColor(10, 20, 30));
        QVERIFY(finestra->windowFlags() & Qt::FramelessWindowHint);
        // Without a frame, the window covers the whole screen.
        QCOMPARE(finestra->geometry(), finestra->screen()->geometry());
        QCOMPARE(finestra->font().family(), kMsSansSerif);
        QVERIFY(finestra->font().bold());

        QCOMPARE(Txt()->accessibleName(), QStringLiteral("Scheda"));
        QCOMPARE(Txt()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(Txt()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(Txt()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!Txt()->isReadOnly());
        QCOMPARE(Txt()->font().family(), kArial);
        // The box with the correction is never shown; it is there to hold the text, and findChild
        // finds it all the same.
        QVERIFY(Cor()->isHidden());
        QCOMPARE(Cor()->font().family(), kArial);
        QCOMPARE(Cor()->font().pointSizeF(), 9.75);

        struct Atteso {
            const char* nome;
            const char* didascalia;
        };
        const Atteso cornici[] = {
            {"Frame1", "Righe"}, {"Frame2", "Colonne"}, {"Frame3", "Carattere"}};
        for (const Atteso& a : cornici) {
            auto* cornice = finestra->findChild<QGroupBox*>(a.nome);
            QVERIFY2(cornice, a.nome);
            QCOMPARE(cornice->title(), QString(a.didascalia));
            QCOMPARE(cornice->accessibleName(), QString(a.didascalia));
        }
        // For the columns only the first and the last option are listed; the presses in
        // righeEColonneRidisegnano cover those in between.
        const Atteso opzioni[] = {
            {"OptionRighe0", "3"},           {"OptionRighe1", "5"},
            {"OptionRighe2", "10"},          {"OptionRighe3", "15"},
            {"OptionRighe4", "20"},          {"OptionRighe5", "25"},
            {"OptionColonne0", "1"},         {"OptionColonne5", "6"},
            {"OptionCarattere0", "piccolo"}, {"OptionCarattere1", "medio"},
            {"OptionCarattere2", "grande"},
        };
        for (const Atteso& a : opzioni) {
            auto* opzione = finestra->findChild<QRadioButton*>(a.nome);
            QVERIFY2(opzione, a.nome);
            QCOMPARE(opzione->text(), QString(a.didascalia));
            QCOMPARE(opzione->accessibleName(), QString(a.didascalia));
        }
        // The sizes of the captions themselves, which hint at the choice; the sheet's type is 10,
        // 12 or 14 points.
        const double puntiDidascalie[] = {9.75, 12, 18};
        for (int i = 0; i < 3; ++i) {
            auto* opzione =
                finestra->findChild<QRadioButton*>(QStringLiteral("OptionCarattere%1").arg(i));
            QCOMPARE(opzione->font().family(), kMsSansSerif);
            QCOMPARE(opzione->font().pointSizeF(), puntiDidascalie[i]);
        }
        struct Pulsante {
            const char* nome;
            const char* didascalia;
            double punti;
        };
        const Pulsante pulsanti[] = {{"btnCD", "Stampa scheda", 8.25},
                                     {"Command1", "Stampa correzione", 8.25},
                                     {"Command2", "Nuova scheda", 8.25},
                                     {"BottoneEsci", "Esci", 13.5}};
        for (const Pulsante& p : pulsanti) {
            auto* bottone = finestra->findChild<QAbstractButton*>(p.nome);
            QVERIFY2(bottone, p.nome);
            QCOMPARE(bottone->text(), QString(p.didascalia));
            QCOMPARE(bottone->accessibleName(), QString(p.didascalia));
            QCOMPARE(bottone->font().family(), kMsSansSerif);
            QCOMPARE(bottone->font().pointSizeF(), p.punti);
            QVERIFY2(!bottone->icon().isNull(), p.nome);
            // An icon can be non-null and still have no picture to give, so one is actually asked
            // for.
            QVERIFY2(!bottone->icon().pixmap(24).isNull(), p.nome);
        }
    }

    // Places in twips become pixels through the screen's logical DPI, 1440 twips to the inch;
    // the options are placed inside their frames.
    void postiInTwips() {
        Apri(&m_stampa);
        const double x = m_finestra->screen()->logicalDotsPerInchX();
        const double y = m_finestra->screen()->logicalDotsPerInchY();
        // Widths and left edges use the horizontal resolution, heights and tops the vertical one.
        // At 96 dots per inch Frame1 comes to 432, 24, 201 and 81 pixels.
        auto rettangolo = [&](int l, int t, int w, int h) {
            return QRect(Px(l, x), Px(t, y), Px(w, x), Px(h, y));
        };
        struct Posto {
            const char* nome;
            int l, t, w, h;
        };
        // geometry() is relative to the parent, so the options have small offsets inside their
        // frame, while frames and buttons are measured from the window.
        const Posto posti[] = {
            {"Frame1", 6480, 360, 3015, 1215},          {"Frame2", 6480, 1680, 3015, 1215},
            {"Frame3", 6480, 3000, 3015, 1215},         {"OptionRighe0", 240, 360, 495, 300},
            {"OptionRighe5", 2040, 720, 735, 300},      {"OptionColonne1", 1200, 360, 615, 300},
            {"OptionCarattere1", 1680, 360, 1095, 300}, {"btnCD", 6480, 4440, 1335, 855},
            {"Command1", 7920, 4440, 1335, 855},        {"Command2", 6480, 5640, 1335, 855},
            {"BottoneEsci", 7920, 5640, 1215, 855},
        };
        for (const Posto& p : posti) {
            auto* controllo = m_finestra->findChild<QWidget*>(p.nome);
            QVERIFY2(controllo, p.nome);
            QCOMPARE(controllo->geometry(), rettangolo(p.l, p.t, p.w, p.h));
        }
        // The text box keeps its place and width beside the controls, and grows downwards
        // with the window (the window tests measure it at other sizes).
        const QRect scheda = Txt()->geometry();
        QCOMPARE(scheda.topLeft(), rettangolo(75, 165, 6090, 6630).topLeft());
        QCOMPARE(scheda.width(), rettangolo(75, 165, 6090, 6630).width());
        // 6630 twips is the least height; on a taller screen the box may be larger.
        QVERIFY(scheda.height() >= rettangolo(75, 165, 6090, 6630).height());
        // 1440 twips are one inch, so the result is the resolution itself; true selects the
        // horizontal one, false the vertical.
        QCOMPARE(PixelDaTwips(1440, true, m_finestra->screen()), qRound(x));
        QCOMPARE(PixelDaTwips(1440 * 7, false, m_finestra->screen()), qRound(7 * y));
    }

    // The five windows: their names, colours and dispatch tables.
    void leCinqueConfigurazioni() {
        struct Attesa {
            const char* nome;
            QColor sfondo;
        };
        const Attesa attese[] = {
            {"formStampaAddizioni", QColor(255, 192, 255)},
            {"formStampaSottrazioni", QColor(255, 192, 128)},
            {"formStampaMoltiplicazioni", QColor(128, 255, 128)},
            {"formStampaDivisioni", QColor(128, 255, 128)},
            {"formStampaNumeri", QColor(128, 255, 128)},
        };
        // Compared first, because the loop takes both lists by the same index, and the order of
        // the windows counts too.
        QCOMPARE(FinestreStampa().size(), std::size(attese));
        for (std::size_t i = 0; i < std::size(attese); ++i) {
            const FinestraStampa& finestra = FinestreStampa()[i];
            const ConfigurazioneStampa c = ConfigurazioneDi(finestra);
            QCOMPARE(c.nome, QString(attese[i].nome));
            QCOMPARE(c.sfondo, attese[i].sfondo);
            // Equal addresses: the configuration points at the catalogue's table and does not copy
            // it.
            QCOMPARE(c.generatori.data(), finestra.generatori.data());
            QCOMPARE(c.generatori.size(), finestra.generatori.size());
            // What the shell opens is that configuration.
            std::unique_ptr<FormStampa> aperta(CreaFinestraStampa(finestra));
            // This window is never shown or closed, so the unique_ptr destroys it at the end of
            // each round.
            QCOMPARE(aperta->objectName(), c.nome);
            QCOMPARE(aperta->palette().color(QPalette::Window), c.sfondo);
            QCOMPARE(aperta->Generatori().data(), finestra.generatori.data());
        }
    }
};

// Supplies the main function with the QApplication that widgets need before any of them is built.
QTEST_MAIN(FinestraStampaTest)
#include "finestra_stampa_test.moc"
