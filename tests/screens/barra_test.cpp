// SPDX-License-Identifier: GPL-3.0-or-later

// Under a real X server and window manager: the area menus and the worksheet windows are left
// out of the task bar and the pager, the start screen and the main menu are not. Each
// window's _NET_WM_STATE is read back with xprop, as the desktop's task bar reads it.

#include <QProcess>
#include <QTest>

#include "desktop/shell/schermi.h"
#include "desktop/window/form_stampa.h"
#include "tests/support/schermi_di_prova.h"

using namespace schede;

namespace {

QString StatoDi(const QWidget& finestra) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {"-id", QString::number(finestra.winId()), "_NET_WM_STATE"});
    if (!xprop.waitForFinished(5000)) return QStringLiteral("xprop non risponde");
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

Schermo* Crea(const QString& nome) {
    if (nome == "FormAvvio") return new FormAvvio;
    if (nome == "FormMenu") return new FormMenu;
    if (nome.startsWith("FormMenu")) return new FormMenuArea(*test::AreaDelMenu(nome));
    // "formStampa" + the area's menu: that menu's worksheet window.
    return CreaFinestraStampa(*test::AreaDelMenu("FormMenu" + nome.mid(10)));
}

}  // namespace

class BarraTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            QSKIP("needs an X server (run through barra.sh)");
        }
    }
    void cleanup() { test::ChiudiTutto(); }

    void soloAvvioEMenuNellaBarra_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<bool>("nellaBarra");
        QTest::newRow("avvio") << "FormAvvio" << true;
        QTest::newRow("menu") << "FormMenu" << true;
        for (const char* area :
             {"Addizioni", "Sottrazioni", "Moltiplicazioni", "Divisioni", "Numeri"}) {
            QTest::newRow(qPrintable(QStringLiteral("menu %1").arg(area)))
                << QStringLiteral("FormMenu%1").arg(area) << false;
            QTest::newRow(qPrintable(QStringLiteral("scheda %1").arg(area)))
                << QStringLiteral("formStampa%1").arg(area) << false;
        }
    }
    void soloAvvioEMenuNellaBarra() {
        QFETCH(QString, schermo);
        QFETCH(bool, nellaBarra);
        Schermo* finestra = Crea(schermo);
        QVERIFY(finestra);
        finestra->Mostra();
        // The first window of a loaded machine's X server can take longer than Qt's 5 s.
        QVERIFY(QTest::qWaitForWindowExposed(finestra, 30000));
        // The window manager answers the map with its own copy of the state.
        QString stato;
        QTRY_VERIFY_WITH_TIMEOUT((stato = StatoDi(*finestra)).contains("_NET_WM_STATE_FULLSCREEN"),
                                 5000);
        QCOMPARE(!stato.contains("_NET_WM_STATE_SKIP_TASKBAR"), nellaBarra);
        QCOMPARE(!stato.contains("_NET_WM_STATE_SKIP_PAGER"), nellaBarra);
    }
};

QTEST_MAIN(BarraTest)
#include "barra_test.moc"
