// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise catalogue: each exercise button stores its Tipo and opens its
// area's worksheet window, whose boxes then hold that kind's first sheet.

#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>

#include "desktop/qt/caratteri.h"
#include "desktop/shell/modulo1.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/casella_testo.h"
#include "desktop/window/form_stampa.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/stato_condiviso.h"
#include "engine/exercises/finestre.h"
#include "tests/support/banco.h"
#include "tests/support/schermi_di_prova.h"
#include "tests/support/sorgente_scriptata.h"

using namespace schede;
using schede::test::Aperto;
using schede::test::Premi;
using schede::test::Px;
using schede::test::SchermiEsistenti;
using schede::test::Smaltisci;

// Walks the path a user takes for every exercise button: main menu, area menu, worksheet window
// and back. Each data row names the buttons to press and what the menu must show; the expected
// sheet is generated apart, from a second source with the same seed as the one the window draws
// from. Two more tests check the catalogue's tables and the number of buttons in each menu.
// Screens are found through Aperto, which needs exactly one to be visible, so every test has to
// start with none left open.
class CatalogoTest : public QObject {
    Q_OBJECT

    test::MessaggiFinti m_messaggi;
    // Handed over by address, like m_messaggi, and withdrawn in cleanupTestCase.
    test::StampaFinta m_stampa;

  private slots:
    void initTestCase() {
        FissaSostituzioniCaratteri();
        ImpostaMessaggi(&m_messaggi);
        ImpostaStampa(&m_stampa);
    }
    // Runs before every data row too. A row that fails halfway leaves its screens open, and with
    // two visible Aperto would give nullptr in the next one.
    void init() { test::ChiudiTutto(); }
    // The screens go first, so none is left that could still call on the services withdrawn after
    // them.
    void cleanupTestCase() {
        test::ChiudiTutto();
        ImpostaMessaggi(nullptr);
        ImpostaCaso(nullptr);
        ImpostaStampa(nullptr);
    }

    void ogniBottoneApreLaSuaScheda_data() {
        QTest::addColumn<QString>("area");  // the main menu's button
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("bottone");
        QTest::addColumn<QString>("didascalia");
        // Left, top, width and height inside the menu, in twips; the test turns them into pixels.
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<double>("punti");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("finestra");
        // A row is called after its menu and button, as in "FormMenuAddizioni.Command3", since
        // button names repeat from one menu to the next. The caption passes through fromUtf8
        // because some hold accented letters.
        auto riga = [](const char* area, const char* menu, const char* bottone,
                       const char* didascalia, QRect twips, double punti, int tipo,
                       const char* finestra) {
            QTest::addRow("%s.%s", menu, bottone)
                << QString(area) << QString(menu) << QString(bottone)
                << QString::fromUtf8(didascalia) << twips << punti << tipo << QString(finestra);
        };
        // The first column is the button pressed in the main menu, the third the one pressed in
        // the area menu: "Command3" in both places means two different controls. Here the Tipo
        // runs down the left column, 1 to 5, then down the right one, 6 to 8.
        const char* add = "formStampaAddizioni";
        riga("Command3", "FormMenuAddizioni", "Command3", "+ 1", {240, 1320, 2895, 700}, 9.75, 1,
             add);
        riga("Command3", "FormMenuAddizioni", "Command2", "+ 0,1", {240, 2160, 2895, 700}, 9.75, 2,
             add);
        riga("Command3", "FormMenuAddizioni", "Command4", "+ 0,01", {240, 3000, 2895, 700}, 9.75, 3,
             add);
        riga("Command3", "FormMenuAddizioni", "Command14", "+1     + 0,1        + 0,01",
             {240, 3840, 2880, 700}, 9.75, 4, add);
        riga("Command3", "FormMenuAddizioni", "Command15", "due addendi decimali",
             {240, 4680, 2880, 700}, 9.75, 5, add);
        riga("Command3", "FormMenuAddizioni", "Command16", "un addendo decimale e uno intero",
             {3840, 1320, 2880, 700}, 9.75, 6, add);
        riga("Command3", "FormMenuAddizioni", "Command5", "addizioni miste",
             {3840, 2160, 2880, 700}, 9.75, 7, add);
        riga("Command3", "FormMenuAddizioni", "Command20", "tre addendi", {3840, 3000, 2880, 700},
             9.75, 8, add);
        // Ten kinds, five to a column; the right column starts at 3480 twips, not at 3840 as for
        // the additions.
        const char* sot = "formStampaSottrazioni";
        riga("Command4", "FormMenuSottrazioni", "Command3", "- 1", {240, 1320, 2895, 700}, 9.75, 1,
             sot);
        riga("Command4", "FormMenuSottrazioni", "Command2", "- 0,1", {240, 2160, 2895, 700}, 9.75,
             2, sot);
        riga("Command4", "FormMenuSottrazioni", "Command4", "-  0,01", {240, 3000, 2895, 700}, 9.75,
             3, sot);
        riga("Command4", "FormMenuSottrazioni", "Command14", "-1     - 0,1      - 0,01",
             {240, 3840, 2880, 700}, 9.75, 4, sot);
        riga("Command4", "FormMenuSottrazioni", "Command15", "due numeri decimali",
             {240, 4680, 2880, 700}, 9.75, 5, sot);
        riga("Command4", "FormMenuSottrazioni", "Command16", "minuendo decimale sottraendo intero",
             {3480, 1320, 2880, 700}, 9.75, 6, sot);
        riga("Command4", "FormMenuSottrazioni", "Command5", "minuendo intero sottraendo decimale",
             {3480, 2160, 2880, 700}, 9.75, 7, sot);
        riga("Command4", "FormMenuSottrazioni", "Command20", "miste", {3480, 3000, 2880, 700}, 9.75,
             8, sot);
        riga("Command4", "FormMenuSottrazioni", "Command6", "completa l'unità",
             {3480, 3840, 2880, 700}, 9.75, 9, sot);
        riga("Command4", "FormMenuSottrazioni", "Command7", "completa all'unità successiva",
             {3480, 4680, 2880, 700}, 9.75, 10, sot);
        riga("Command5", "FormMenuMoltiplicazioni", "Command12", "x 10  x100  x1.000",
             {2520, 1560, 3375, 615}, 12, 1, "formStampaMoltiplicazioni");
        riga("Command6", "FormMenuDivisioni", "Command12", ":10  :100   :1.000",
             {2520, 1560, 3375, 615}, 12, 1, "formStampaDivisioni");
        // The kinds beside the powers of ten: one column of buttons under the first.
        const char* mol = "formStampaMoltiplicazioni";
        const char* div = "formStampaDivisioni";
        // One line of the table serves two menus, whose buttons have the same names and places and
        // differ in caption.
        struct Nuovo {
            const char* bottone;
            const char* moltiplicazione;
            const char* divisione;
            // Top edge in twips; each button is 840 below the one before.
            int alto;
        };
        const Nuovo nuovi[] = {
            {"Command13", "decimale x una cifra", "decimale : una cifra", 2400},
            {"Command14", "decimale x due cifre", "intero : una cifra, quoziente decimale", 3240},
            {"Command15", "intero x decimale", "decimale : due cifre", 4080},
            {"Command16", "decimale x decimale", "divisore decimale", 4920},
        };
        // Tipo 1 is Command12, added above, so the table starts at 2: i = 0 gives Command13 with
        // Tipo 2, and i = 3 gives Command16 with Tipo 5.
        for (int i = 0; i < 4; ++i) {
            const Nuovo& n = nuovi[i];
            riga("Command5", "FormMenuMoltiplicazioni", n.bottone, n.moltiplicazione,
                 {2520, n.alto, 3375, 615}, 12, i + 2, mol);
            riga("Command6", "FormMenuDivisioni", n.bottone, n.divisione, {2520, n.alto, 3375, 615},
                 12, i + 2, div);
        }
        // In this menu the button's number says nothing of its Tipo: Command7 is 1, Command4 is 4
        // and Command9 is 7.
        const char* num = "formStampaNumeri";
        riga("Command8", "FormMenuNumeri", "Command7", "comporre il numero", {240, 1800, 2895, 495},
             9.75, 1, num);
        riga("Command8", "FormMenuNumeri", "Command2", "comporre il numero - 2",
             {240, 2400, 2895, 495}, 9.75, 2, num);
        // The one caption in larger type, 14.25 points where the others of this menu have 9.75.
        riga("Command8", "FormMenuNumeri", "Command3", "< > =", {240, 3000, 2895, 495}, 14.25, 3,
             num);
        // The numbers' kinds beside the three above: under them in the same column.
        riga("Command8", "FormMenuNumeri", "Command4", "in ordine crescente",
             {240, 3600, 2895, 495}, 9.75, 4, num);
        riga("Command8", "FormMenuNumeri", "Command5", "in ordine decrescente",
             {240, 4200, 2895, 495}, 9.75, 5, num);
        riga("Command8", "FormMenuNumeri", "Command6", "arrotondare", {240, 4800, 2895, 495}, 9.75,
             6, num);
        riga("Command8", "FormMenuNumeri", "Command9", "scomporre il numero",
             {3480, 1800, 2895, 495}, 9.75, 7, num);
        riga("Command8", "FormMenuNumeri", "Command10", "scomporre in una somma",
             {3480, 2400, 2895, 495}, 9.75, 8, num);
        riga("Command8", "FormMenuNumeri", "Command11", "valore della cifra",
             {3480, 3000, 2895, 495}, 9.75, 9, num);
        riga("Command8", "FormMenuNumeri", "Command12", "frazioni decimali",
             {3480, 3600, 2895, 495}, 9.75, 10, num);
    }
    void ogniBottoneApreLaSuaScheda() {
        QFETCH(QString, area);
        QFETCH(QString, menu);
        QFETCH(QString, bottone);
        QFETCH(QString, didascalia);
        QFETCH(QRect, twips);
        QFETCH(double, punti);
        QFETCH(int, tipo);
        QFETCH(QString, finestra);

        // Found before the window calls it: a kind without its generator fails here.
        const FinestraStampa* attesa = test::AreaDellaFinestra(finestra);
        QVERIFY(attesa);
        // Tipo counts from 1 and the table from 0, so this range keeps the index below within
        // bounds.
        QVERIFY(tipo >= 1 && tipo <= attesa->Tipi());
        QVERIFY2(attesa->generatori[static_cast<std::size_t>(tipo) - 1] != nullptr,
                 "the kind has no generator");

        auto* principale = new FormMenu;
        principale->Mostra();
        Smaltisci();
        QVERIFY(Premi(principale, area));
        // A QPointer turns null when the screen is destroyed, which is checked after the exercise
        // button is pressed.
        QPointer<Schermo> schermoMenu = Aperto();
        QVERIFY(schermoMenu);
        QCOMPARE(schermoMenu->objectName(), menu);

        auto* pulsante = schermoMenu->findChild<QAbstractButton*>(bottone);
        QVERIFY(pulsante);
        QCOMPARE(pulsante->text(), didascalia);
        QCOMPARE(pulsante->accessibleName(), didascalia);
        QCOMPARE(pulsante->font().family(), kArial);
        QCOMPARE(pulsante->font().pointSizeF(), punti);
        QVERIFY(pulsante->font().bold());
        // Each axis has its own resolution. At 96 dots per inch a twip is 1/15 of a pixel, so
        // {240, 1320, 2895, 700} becomes 16, 88, 193 and 47, the last rounded from 46.67.
        const double x = schermoMenu->screen()->logicalDotsPerInchX();
        const double y = schermoMenu->screen()->logicalDotsPerInchY();
        QCOMPARE(pulsante->geometry(), QRect(Px(twips.x(), x), Px(twips.y(), y),
                                             Px(twips.width(), x), Px(twips.height(), y)));

        // The window draws from a source whose twin gives the expected sheet.
        const std::uint64_t seme = 1000 + static_cast<std::uint64_t>(tipo);
        test::SorgenteContata caso(seme);
        // In place before the button is pressed, because the window draws its first sheet as it
        // opens.
        ImpostaCaso(&caso);
        // No kind has number 0, so the value read after the press can only come from the button.
        Modulo1().Tipo = 0;
        QVERIFY(Premi(schermoMenu, bottone));
        QVERIFY(schermoMenu.isNull());
        // Counts hidden screens as well: the menus have to be destroyed, not just out of sight.
        QCOMPARE(SchermiEsistenti(), 1);
        QCOMPARE(static_cast<int>(Modulo1().Tipo), tipo);

        auto* scheda = qobject_cast<FormStampa*>(Aperto());
        QVERIFY(scheda);
        QCOMPARE(scheda->objectName(), finestra);
        // The same address, not just equal contents: the window uses the catalogue's own table.
        QCOMPARE(scheda->Generatori().data(), attesa->generatori.data());
        QCOMPARE(scheda->Generatori().size(), attesa->generatori.size());

        test::SorgenteContata gemello(seme);
        // 5 rows and 2 columns are what a window starts with when no choice has been kept.
        const Scheda testi = test::SchedaDa(attesa->generatori, gemello, tipo, 5, 2);
        QCOMPARE(scheda->findChild<CasellaTesto*>("txtCD")->TestoScheda(), testi.scheda);
        QCOMPARE(scheda->findChild<CasellaTesto*>("TextCor")->TestoScheda(), testi.correzione);
        // Equal texts alone would miss a window that drew more numbers than its sheet needed, for
        // instance by generating it twice.
        QCOMPARE(caso.Estratte(), gemello.Estratte());
        // Two empty texts would have passed the comparisons above.
        QVERIFY(!testi.scheda.empty());
        QVERIFY(!testi.correzione.empty());

        // "Esci" goes back to the menu it came from; Tipo stays until the next choice.
        QVERIFY(Premi(scheda, "BottoneEsci"));
        QVERIFY(Aperto());
        QCOMPARE(Aperto()->objectName(), menu);
        QCOMPARE(static_cast<int>(Modulo1().Tipo), tipo);
        // caso is local to this function, so it is withdrawn before it goes out of scope.
        ImpostaCaso(nullptr);
    }

    // Every kind of every area, buttons or not, has its generator: the dispatch table is its
    // buttons' generators in the order of Tipo.
    void ogniTipoHaIlSuoGeneratore() {
        for (const FinestraStampa& area : FinestreStampa()) {
            // Compared first, because the loop uses one index for both tables.
            QCOMPARE(area.generatori.size(), area.voci.size());
            for (std::size_t i = 0; i < area.voci.size(); ++i) {
                const VoceCatalogo& voce = area.voci[i];
                // Names the area and the kind in a failure, counting from 1 as Tipo does.
                const QByteArray dove =
                    QByteArray::fromStdString(std::string(area.area) + " " + std::to_string(i + 1));
                QVERIFY2(voce.genera != nullptr, dove.constData());
                QVERIFY2(area.generatori[i] == voce.genera, dove.constData());
                QCOMPARE(static_cast<std::size_t>(voce.tipo), i + 1);
            }
        }
    }

    // Each area menu offers exactly its buttons: the catalogue's and the back button.
    void quantiBottoniPerMenu_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("esercizi");
        QTest::newRow("addizioni") << "FormMenuAddizioni" << 8;
        QTest::newRow("sottrazioni") << "FormMenuSottrazioni" << 10;
        QTest::newRow("moltiplicazioni") << "FormMenuMoltiplicazioni" << 5;
        QTest::newRow("divisioni") << "FormMenuDivisioni" << 5;
        QTest::newRow("numeri") << "FormMenuNumeri" << 10;
    }
    // Opens the area menu directly, without the main menu, so a wrong count points at this menu
    // alone.
    void quantiBottoniPerMenu() {
        QFETCH(QString, menu);
        QFETCH(int, esercizi);
        const FinestraStampa* area = test::AreaDelMenu(menu);
        QVERIFY(area);
        Schermo* schermo = new FormMenuArea(*area);
        schermo->Mostra();
        Smaltisci();
        // The search goes through all nested children. The extra one is the back button: for the
        // additions, 8 exercises make 9 buttons.
        QCOMPARE(static_cast<int>(schermo->findChildren<QAbstractButton*>().size()), esercizi + 1);
    }
};

// The slots run in the order they are declared, each _data slot supplying the rows of the test
// with its name.
QTEST_MAIN(CatalogoTest)
#include "catalogo_test.moc"
