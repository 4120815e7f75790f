// SPDX-License-Identifier: GPL-3.0-or-later

// The start screen, shown and painted, has loaded neither the print server's library, nor
// the preview with Qt's printing and cairo, nor Qt's image plugins: the screen shows nothing
// of theirs, and all cost start-up time and memory (the first print loads the first, the
// first preview the second, nothing on the start screen needs the others).

#include <QFile>
#include <QTest>

#include "desktop/qt/caratteri.h"
#include "desktop/shell/modulo1.h"
#include "tests/support/schermi_di_prova.h"

using namespace schede;

class AvvioLeggeroTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { FissaSostituzioniCaratteri(); }

    void loSchermoInizialeNonCaricaNeLaStampaNeLAnteprimaNeIPlugin() {
        AvviaProgramma();
        test::Smaltisci();
        Schermo* avvio = test::Aperto();
        QVERIFY(avvio);
        QCOMPARE(avvio->objectName(), QStringLiteral("FormAvvio"));
        QVERIFY(QTest::qWaitForWindowExposed(avvio));
        QVERIFY(!avvio->grab().isNull());  // every control painted: texts, pictures, cursor

        QFile mappe(QStringLiteral("/proc/self/maps"));
        QVERIFY(mappe.open(QIODevice::ReadOnly));
        const QByteArray caricate = mappe.readAll();
        QVERIFY(caricate.contains("libQt6Widgets"));  // the list is the real one
        for (const char* libreria :
             {"libcups.so", "libschede_cups", "libschede_anteprima", "libQt6PrintSupport",
              "libcairo.so", "libpixman", "/imageformats/"}) {
            QVERIFY2(!caricate.contains(libreria), libreria);
        }
        EsciDalProgramma();
    }
};

QTEST_MAIN(AvvioLeggeroTest)
#include "avvio_leggero_test.moc"
