// SPDX-License-Identifier: GPL-3.0-or-later

// The program's screens and the moves between them, as the teacher clicks through them:
// exactly one screen open after every click, the one left behind destroyed.

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "desktop/qt/caratteri.h"
#include "desktop/shell/modulo1.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/bottone.h"
#include "desktop/window/form_stampa.h"
#include "engine/core/stato_condiviso.h"
#include "tests/support/schermi_di_prova.h"
#include "tests/support/sorgente_scriptata.h"

using namespace schede;
using schede::test::Aperto;
using schede::test::Premi;
using schede::test::Px;
using schede::test::SchermiEsistenti;
using schede::test::SchermiVisibili;
using schede::test::Smaltisci;

namespace {

// A new screen of the program by its name: the start, the main menu or an area's menu.
Schermo* CreaSchermo(const QString& nome) {
    // The two fixed screens are matched by name first; any other name is looked up among the area
    // menus, and null comes back when no area has such a menu. Both table-driven tests therefore
    // verify the pointer before showing the screen.
    if (nome == "FormAvvio") return new FormAvvio;
    if (nome == "FormMenu") return new FormMenu;
    const FinestraStampa* area = test::AreaDelMenu(nome);
    return area ? new FormMenuArea(*area) : nullptr;
}

}  // namespace

// Qt Test runs the private slots as tests and leaves the ordinary methods, ApriMenu(), Passo() and
// box_righe(), as helpers. The fake message boxes, printer and random source are members because
// the program holds their addresses from initTestCase() to cleanupTestCase(). Tests share these
// fakes and the program's own shared state, so each one starts from init(), which leaves no screen
// open and no recorded request.
class NavigazioneTest : public QObject {
    Q_OBJECT

    test::MessaggiFinti m_messaggi;
    test::StampaFinta m_stampa;
    test::SorgenteContata m_caso{7};

    // The returned pointer is good only while the menu stays open: a click that leads to another
    // screen destroys it. Tests that keep the pointer use it around clicks that stay on the menu.
    Schermo* ApriMenu() {
        auto* menu = new FormMenu;
        menu->Mostra();
        Smaltisci();
        return menu;
    }

    // One click: the screen it leads to is the only one open, the former one is gone.
    bool Passo(const QString& bottone, const QString& arrivo) {
        // A QPointer turns null by itself when its object is destroyed, which is how the check
        // after the click can tell that the former screen is gone. A plain pointer would be left
        // dangling and prove nothing.
        QPointer<Schermo> partenza = Aperto();
        if (!partenza) {
            qWarning("no single screen open before %s", qPrintable(bottone));
            return false;
        }
        // The name is copied before the click because the warning further down needs it after the
        // screen has been destroyed.
        const QString da = partenza->objectName();
        if (!Premi(partenza, bottone)) {
            qWarning("%s has no button %s", qPrintable(da), qPrintable(bottone));
            return false;
        }
        Schermo* ora = Aperto();
        // Four things must hold together: a single screen is open, it is the expected one, the
        // former object is destroyed, and no other screen object is left. The count is needed
        // besides the null pointer, since a surplus screen could be a different object from the
        // one just left.
        if (!ora || ora->objectName() != arrivo || !partenza.isNull() || SchermiEsistenti() != 1) {
            qWarning("%s / %s: open %s, former %s, screens %d", qPrintable(da), qPrintable(bottone),
                     ora ? qPrintable(ora->objectName()) : "none",
                     partenza.isNull() ? "destroyed" : "still there", SchermiEsistenti());
            return false;
        }
        // Arriving is not enough: the new screen must also cover its display. Either the
        // full-screen state or a geometry equal to the display's is accepted, and a miss returns
        // false without a warning.
        return ora->isFullScreen() || ora->geometry() == ora->screen()->geometry();
    }

  private slots:
    // Runs once, before any screen is created, so every screen in these tests finds the fakes and
    // the font substitutions already in place.
    void initTestCase() {
        FissaSostituzioniCaratteri();
        ImpostaMessaggi(&m_messaggi);
        ImpostaCaso(&m_caso);
        ImpostaStampa(&m_stampa);
    }
    // Qt Test calls this before every test function and again before every data row. Screens left
    // open by a row that stopped halfway are closed here, the recorded requests start from zero so
    // that tests can count them, and the answer to a question goes back to No.
    void init() {
        test::ChiudiTutto();
        m_messaggi.richieste.clear();
        m_messaggi.risposta = false;
    }
    // Screens are closed while the fakes are still installed; only then are the pointers cleared,
    // before the members they point to are destroyed with this object.
    void cleanupTestCase() {
        test::ChiudiTutto();
        ImpostaMessaggi(nullptr);
        ImpostaCaso(nullptr);
        ImpostaStampa(nullptr);
    }

    void avvioMostraLoSchermoIniziale() {
        AvviaProgramma();
        Smaltisci();
        ImpostaCaso(&m_caso);  // the start-up put the clock-seeded source in use
        Schermo* avvio = Aperto();
        QVERIFY(avvio);
        QCOMPARE(avvio->objectName(), QStringLiteral("FormAvvio"));
        QCOMPARE(avvio->geometry(), avvio->screen()->geometry());
        QVERIFY(avvio->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!avvio->windowIcon().isNull());
        auto* bottone = avvio->findChild<Bottone*>("BottoneAvvio");
        QVERIFY(bottone);
        // BitmapCursor is the shape Qt reports for a cursor made from an image, so this and the
        // next check together require a picture of its own for the button's cursor.
        QCOMPARE(bottone->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!bottone->cursor().pixmap().isNull());
        QVERIFY(!bottone->icon().pixmap(40).isNull());
        QVERIFY(Passo("BottoneAvvio", "FormMenu"));
    }

    // Each step is written "button>screen": "Command3>FormMenuAddizioni" clicks Command3 on the
    // open screen and expects FormMenuAddizioni. A row starts from the screen in `inizio` and each
    // step continues from where the one before arrived.
    void tabellaDelleTransizioni_data() {
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<QStringList>("passi");
        QTest::newRow("avvio") << "FormAvvio" << QStringList{"BottoneAvvio>FormMenu"};
        // One path down through an area: the button on the main menu, the menu it opens, one
        // exercise button on that menu and the worksheet window behind it. Button names are unique
        // only within a screen: Command3 opens the additions menu from FormMenu, but a worksheet
        // from FormMenuAddizioni.
        struct Area {
            const char* bottone;
            const char* menu;
            const char* esercizio;
            const char* finestra;
        };
        const Area aree[] = {
            {"Command3", "FormMenuAddizioni", "Command3", "formStampaAddizioni"},
            {"Command4", "FormMenuSottrazioni", "Command7", "formStampaSottrazioni"},
            {"Command5", "FormMenuMoltiplicazioni", "Command12", "formStampaMoltiplicazioni"},
            {"Command6", "FormMenuDivisioni", "Command12", "formStampaDivisioni"},
            {"Command8", "FormMenuNumeri", "Command3", "formStampaNumeri"},
        };
        for (const Area& a : aree) {
            QTest::addRow("%s e indietro", a.menu)
                << "FormMenu"
                << QStringList{QStringLiteral("%1>%2").arg(a.bottone, a.menu), "Command1>FormMenu"};
            // The same worksheet is opened twice. Passo() requires the area menu to be destroyed
            // on the way in, so "BottoneEsci" must lead to a newly made menu, and the second round
            // proves that this one works as well.
            QTest::addRow("%s, scheda, esci, indietro", a.menu)
                << "FormMenu"
                << QStringList{QStringLiteral("%1>%2").arg(a.bottone, a.menu),
                               QStringLiteral("%1>%2").arg(a.esercizio, a.finestra),
                               QStringLiteral("BottoneEsci>%1").arg(a.menu),
                               QStringLiteral("%1>%2").arg(a.esercizio, a.finestra),
                               QStringLiteral("BottoneEsci>%1").arg(a.menu),
                               "Command1>FormMenu"};
        }
        QTest::newRow("da un'area all'altra")
            << "FormMenu"
            << QStringList{"Command3>FormMenuAddizioni",    "Command1>FormMenu",
                           "Command6>FormMenuDivisioni",    "Command12>formStampaDivisioni",
                           "BottoneEsci>FormMenuDivisioni", "Command1>FormMenu",
                           "Command8>FormMenuNumeri",       "Command1>FormMenu"};
    }
    void tabellaDelleTransizioni() {
        QFETCH(QString, inizio);
        QFETCH(QStringList, passi);
        // The test does not delete the first screen: the first step leaves it, and Passo() checks
        // that it is destroyed.
        Schermo* primo = CreaSchermo(inizio);
        QVERIFY(primo);
        primo->Mostra();
        Smaltisci();
        for (const QString& passo : passi) {
            const QStringList parti = passo.split('>');
            // The first failing step ends the row, as the later ones would start from the wrong
            // screen; its text is the failure message.
            QVERIFY2(Passo(parti[0], parti[1]), qPrintable(passo));
        }
    }

    // A worksheet window opened again starts anew: nothing of the former sheet, the options
    // back at their first choices.
    void ogniSchermoRipartedaCapo() {
        ApriMenu();
        QVERIFY(Passo("Command3", "FormMenuAddizioni"));
        QVERIFY(Passo("Command15", "formStampaAddizioni"));
        QVERIFY(Premi(Aperto(), "OptionRighe5"));
        QVERIFY(Premi(Aperto(), "OptionCarattere2"));
        QVERIFY(Passo("BottoneEsci", "FormMenuAddizioni"));
        // The line count chosen in the closed window is still in the shared state. The 5 found
        // further down must therefore come from opening the next window, not from closing this
        // one.
        QCOMPARE(Modulo1().Righe, 25);
        QVERIFY(Passo("Command1", "FormMenu"));
        QVERIFY(Passo("Command4", "FormMenuSottrazioni"));
        QVERIFY(Passo("Command2", "formStampaSottrazioni"));
        QCOMPARE(Modulo1().Tipo, 2);
        QCOMPARE(Modulo1().Righe, 5);
        QCOMPARE(Modulo1().DimensioneCarattere, 12);
        auto* finestra = qobject_cast<FormStampa*>(Aperto());
        QVERIFY(finestra);
        // The option buttons are checked apart from the shared values, because a window could
        // reset one and leave the other as it was.
        QVERIFY(finestra->findChild<QAbstractButton*>("OptionRighe1")->isChecked());
        QVERIFY(finestra->findChild<QAbstractButton*>("OptionCarattere1")->isChecked());
        QCOMPARE(finestra->findChild<QWidget*>("txtCD")->font().pointSize(), 12);
    }

    void informazioni() {
        Schermo* menu = ApriMenu();
        // Asked twice to show that the box can be opened again. Premi() is used instead of Passo()
        // because the menu must stay the open screen; the recorded requests go from 1 to 2.
        for (int volta = 1; volta <= 2; ++volta) {
            QVERIFY(Premi(menu, "Command9"));
            QCOMPARE(Aperto(), menu);
            QCOMPARE(m_messaggi.richieste.size(), std::size_t(volta));
            const auto& box = m_messaggi.richieste.back();
            QVERIFY(!box.domanda);
            QCOMPARE(box.padre, menu);
            QCOMPARE(box.titolo, kTitoloProgramma);
            QCOMPARE(box.testo, QStringLiteral(SCHEDE_AUTORE) + "  \r\n " + QString(23, u'-') +
                                    " \r\ne-mail: " + QStringLiteral(SCHEDE_EMAIL));
        }
        QCOMPARE(box_righe(), 3);
    }

    void esciRispostaNo() {
        Schermo* menu = ApriMenu();
        m_messaggi.risposta = false;
        QVERIFY(Premi(menu, "Command1"));
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{1});
        const auto& box = m_messaggi.richieste.front();
        QVERIFY(box.domanda);
        QCOMPARE(box.titolo, kTitoloProgramma);
        QCOMPARE(box.testo, QStringLiteral("Vuoi uscire dal programma?"));
        QCOMPARE(Aperto(), menu);
        QVERIFY(menu->isVisible());
        // After a No the menu must still respond, not just be visible, so one ordinary move is
        // made from it.
        QVERIFY(Passo("Command3", "FormMenuAddizioni"));
    }

    void esciRispostaSi() {
        Schermo* menu = ApriMenu();
        m_messaggi.risposta = true;
        bool scaduto = false;
        // The click is put off until the event loop runs, since a request to quit made before
        // exec() has no effect.
        QTimer::singleShot(0, menu, [menu] { Premi(menu, "Command1"); });
        QTimer::singleShot(5000, [&scaduto] {
            scaduto = true;
            QCoreApplication::exit(1);
        });
        const int esito = QCoreApplication::exec();
        QVERIFY(!scaduto);
        QCOMPARE(esito, 0);
        QCOMPARE(m_messaggi.richieste.size(), std::size_t{1});
        // Whatever the exit left pending is handled before counting. Visible and existing screens
        // are counted separately, because a screen merely hidden would pass the first check.
        Smaltisci();
        QCOMPARE(SchermiVisibili().size(), std::size_t{0});
        QCOMPARE(SchermiEsistenti(), 0);
    }

    // Qt's own boxes as the program shows them: Italian buttons, Yes the default.
    void leScatole() {
        // The boxes are built and inspected without being run, so no modal loop waits for a click.
        auto domanda = ScatolaDomanda(nullptr, "titolo", "Vuoi uscire dal programma?");
        QCOMPARE(domanda->icon(), QMessageBox::Question);
        QCOMPARE(domanda->defaultButton(), domanda->button(QMessageBox::Yes));
        QCOMPARE(domanda->button(QMessageBox::Yes)->text(), QStringLiteral("Sì"));
        QCOMPARE(domanda->button(QMessageBox::No)->text(), QStringLiteral("No"));
        QCOMPARE(domanda->windowTitle(), QStringLiteral("titolo"));
        auto informazione = ScatolaInformazione(nullptr, "titolo", "uno  \r\n due \r\ntre");
        QCOMPARE(informazione->icon(), QMessageBox::Information);
        QCOMPARE(informazione->buttons().size(), 1);
        QCOMPARE(informazione->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
        // Only the line breaks change, from "\r\n" to "\n"; the spaces around them must survive.
        QCOMPARE(informazione->text(), QStringLiteral("uno  \n due \ntre"));
    }

    // Every control of the start screen, the main menu and the area menus' own controls: its
    // caption (and accessible name), place, font and style.
    void iControlliDegliSchermi_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("didascalia");
        // The rectangles hold x, y, width and height in twips, 1440 to the inch, and are turned
        // into pixels only when the row runs. Point sizes are doubles because some are fractional,
        // such as 9.75 and 50.25.
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("carattere");
        QTest::addColumn<double>("punti");
        QTest::addColumn<bool>("grassetto");
        QTest::addColumn<bool>("corsivo");
        auto riga = [](const char* schermo, const char* controllo, const QString& didascalia,
                       QRect twips, const char* carattere, double punti, bool grassetto,
                       bool corsivo) {
            QTest::addRow("%s.%s", schermo, controllo)
                << QString(schermo) << QString(controllo) << didascalia << twips
                << QString(carattere) << punti << grassetto << corsivo;
        };
        riga("FormAvvio", "Label2", "Calimoro cartaceo numeri decimali", {1440, 600, 7575, 4575},
             "Comic Sans MS", 50.25, true, false);
        riga("FormAvvio", "Label1", "14 dicembre 2003", {360, 5640, 2055, 615}, "Comic Sans MS", 12,
             true, false);
        riga("FormAvvio", "BottoneAvvio", "Avvio", {2760, 5280, 4425, 1305}, "Arial", 24, true,
             false);
        // Captions are compared exactly, so the double space and the trailing one belong to the
        // expected text, as does the difference between "Indietro" and "indietro" in the area
        // menus.
        riga("FormMenu", "Command8", "leggere - scrivere  confrontare - ordinare ",
             {2520, 1320, 4000, 600}, "Arial", 9.75, false, false);
        riga("FormMenu", "Command3", "Addizioni", {2520, 2040, 4000, 585}, "Arial", 12, true,
             false);
        riga("FormMenu", "Command4", "Sottrazioni", {2520, 2760, 4000, 585}, "Arial", 12, true,
             false);
        riga("FormMenu", "Command5", "Moltiplicazioni", {2520, 3480, 4000, 585}, "Arial", 12, true,
             false);
        riga("FormMenu", "Command6", "Divisioni", {2520, 4200, 4000, 600}, "Arial", 12, true,
             false);
        riga("FormMenu", "Command9", "Informazioni", {240, 5640, 3975, 735}, "Arial", 18, true,
             false);
        riga("FormMenu", "Command1", "Esci", {4680, 5640, 3975, 735}, "Arial", 18, true, false);
        riga("FormMenuAddizioni", "Label1", "Menù addizioni", {360, 240, 8145, 780},
             "Comic Sans MS", 27.75, true, true);
        riga("FormMenuAddizioni", "Command1", "Indietro", {3840, 4680, 2895, 700}, "Arial", 18,
             true, false);
        riga("FormMenuSottrazioni", "Label1", "Menù sottrazioni", {360, 240, 8145, 780},
             "Comic Sans MS", 27.75, true, true);
        riga("FormMenuSottrazioni", "Command1", "Indietro", {6720, 4560, 2895, 700}, "Arial", 18,
             true, false);
        riga("FormMenuMoltiplicazioni", "Label1", "Menù moltiplicazioni", {960, 360, 7065, 1020},
             "Comic Sans MS", 36, true, true);
        riga("FormMenuMoltiplicazioni", "Command1", "indietro", {2640, 5880, 3375, 615}, "Arial",
             18, true, false);
        riga("FormMenuDivisioni", "Label1", "Menù divisioni", {960, 360, 7065, 1020},
             "Comic Sans MS", 36, true, true);
        riga("FormMenuDivisioni", "Command1", "indietro", {2640, 5880, 3375, 615}, "Arial", 18,
             true, false);
        riga("FormMenuNumeri", "Label1", "Menù leggere scrivere confrontare - ordinare",
             {360, 240, 8265, 780}, "Comic Sans MS", 18, true, true);
        riga("FormMenuNumeri", "Command1", "indietro", {5640, 5760, 2415, 735}, "Arial", 18, true,
             false);
    }
    void iControlliDegliSchermi() {
        QFETCH(QString, schermo);
        QFETCH(QString, controllo);
        QFETCH(QString, didascalia);
        QFETCH(QRect, twips);
        QFETCH(QString, carattere);
        QFETCH(double, punti);
        QFETCH(bool, grassetto);
        QFETCH(bool, corsivo);
        Schermo* s = CreaSchermo(schermo);
        QVERIFY(s);
        s->Mostra();
        Smaltisci();
        QWidget* w = s->findChild<QWidget*>(controllo);
        QVERIFY(w);
        // The accessible name is checked for every control; the visible text is compared as well
        // where the control is a label or a button.
        QCOMPARE(w->accessibleName(), didascalia);
        if (auto* etichetta = qobject_cast<QLabel*>(w)) QCOMPARE(etichetta->text(), didascalia);
        if (auto* bottone = qobject_cast<QAbstractButton*>(w))
            QCOMPARE(bottone->text(), didascalia);
        // QFont::family() gives the family asked for, not the one the system found, so this holds
        // even on a machine without Comic Sans MS.
        QCOMPARE(w->font().family(), carattere);
        QCOMPARE(w->font().pointSizeF(), punti);
        QCOMPARE(w->font().bold(), grassetto);
        QCOMPARE(w->font().italic(), corsivo);
        // The two axes are converted separately since their resolutions may differ. At 96 dots per
        // inch, Label2 of FormAvvio, at 1440 and 600 twips, is expected at 96 and 40 pixels.
        const double x = s->screen()->logicalDotsPerInchX();
        const double y = s->screen()->logicalDotsPerInchY();
        const QRect atteso(Px(twips.x(), x), Px(twips.y(), y), Px(twips.width(), x),
                           Px(twips.height(), y));
        if (schermo == "FormMenu" && controllo == "Label1") {
            QVERIFY(w->geometry().contains(atteso));  // sized to its text, about its centre
        } else {
            QCOMPARE(w->geometry(), atteso);
        }
    }

    void iColoriDegliSchermi_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QColor>("sfondo");
        QTest::newRow("FormAvvio") << "FormAvvio" << QColor(0, 255, 255);
        QTest::newRow("FormMenu") << "FormMenu" << QColor(128, 255, 255);
        QTest::newRow("FormMenuAddizioni") << "FormMenuAddizioni" << QColor(0, 255, 0);
        QTest::newRow("FormMenuSottrazioni") << "FormMenuSottrazioni" << QColor(0, 255, 0);
        QTest::newRow("FormMenuMoltiplicazioni") << "FormMenuMoltiplicazioni" << QColor(0, 192, 0);
        QTest::newRow("FormMenuDivisioni") << "FormMenuDivisioni" << QColor(255, 255, 0);
        QTest::newRow("FormMenuNumeri") << "FormMenuNumeri" << QColor(255, 192, 255);
    }
    void iColoriDegliSchermi() {
        QFETCH(QString, schermo);
        QFETCH(QColor, sfondo);
        Schermo* s = CreaSchermo(schermo);
        QVERIFY(s);
        s->Mostra();
        Smaltisci();
        QCOMPARE(s->objectName(), schermo);
        QVERIFY(s->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(s->geometry(), s->screen()->geometry());
        // The colour as drawn, in a corner where no control is.
        const QImage immagine = s->grab().toImage();
        // Pixel indexes end at width - 1 and height - 1, so this point lies one pixel in from the
        // bottom right corner. The colour must match exactly.
        QCOMPARE(immagine.pixelColor(immagine.width() - 2, immagine.height() - 2), sfondo);
    }

  private:
    // Counts the lines of the latest recorded message, so at least one request must have been
    // made. Two "\r\n" breaks give 3, and a text with none gives 1.
    int box_righe() const {
        return static_cast<int>(m_messaggi.richieste.back().testo.split("\r\n").size());
    }
};

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(NavigazioneTest)
#include "navigazione_test.moc"
