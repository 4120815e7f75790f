// SPDX-License-Identifier: GPL-3.0-or-later

// A long session: a thousand worksheet windows opened from their area menus and left with
// "Esci", through the program's own screens, the five areas and their exercises in turn. What
// a closed window leaves behind shows as resident memory that keeps growing; read from
// /proc/self/statm after every hundred windows, it must stay where it was after the first
// hundred.

#include <unistd.h>
#include <QTest>

#include <cstdio>
#include <vector>

#include "desktop/qt/caratteri.h"
#include "desktop/shell/modulo1.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/casella_testo.h"
#include "engine/exercises/finestre.h"
#include "tests/support/schermi_di_prova.h"
#include "tests/support/sorgente_scriptata.h"

using namespace schede;
using schede::test::Aperto;
using schede::test::Premi;
using schede::test::Q;
using schede::test::SchermiEsistenti;
using schede::test::Smaltisci;

namespace {

constexpr int kFinestre = 1000;
constexpr int kRiferimento = 100;
constexpr long kMargineKiB = 2L * 1024;

// Resident memory of this process in KiB, or -1 when /proc cannot tell.
long ResidenteKiB() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return -1;
    long pagine = 0;
    long residenti = -1;
    if (std::fscanf(statm, "%ld %ld", &pagine, &residenti) != 2) residenti = -1;
    std::fclose(statm);
    return residenti < 0 ? -1 : residenti * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

class MemoriaTest : public QObject {
    Q_OBJECT

    test::MessaggiFinti m_messaggi;
    test::StampaFinta m_stampa;
    test::SorgenteContata m_caso{11};

    // One click on the open screen; `arrivo` is then the only screen, the one left destroyed.
    static bool Passo(const QString& bottone, const QString& arrivo) {
        Schermo* partenza = Aperto();
        if (!partenza || !Premi(partenza, bottone)) return false;
        Schermo* ora = Aperto();
        return ora && ora->objectName() == arrivo && SchermiEsistenti() == 1;
    }

  private slots:
    void initTestCase() {
        FissaSostituzioniCaratteri();
        ImpostaMessaggi(&m_messaggi);
        ImpostaCaso(&m_caso);
        ImpostaStampa(&m_stampa);
    }
    void cleanupTestCase() {
        test::ChiudiTutto();
        ImpostaMessaggi(nullptr);
        ImpostaCaso(nullptr);
        ImpostaStampa(nullptr);
    }

    void milleFinestreNonTengonoMemoria() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory in quarantine: resident memory tells nothing");
#endif
        QVERIFY(ResidenteKiB() > 0);
        (new FormMenu)->Mostra();
        Smaltisci();
        const auto aree = FinestreStampa();
        std::vector<long> residente(kFinestre / kRiferimento + 1, 0);
        for (int n = 0; n < kFinestre; ++n) {
            const FinestraStampa& area = aree[static_cast<std::size_t>(n) % aree.size()];
            const VoceCatalogo& voce =
                area.voci[static_cast<std::size_t>(n) / aree.size() % area.voci.size()];
            const QString menu = Q(area.menu.nome);
            QVERIFY2(Passo(Q(VoceDi(area).bottone), menu), qPrintable(menu));
            QVERIFY2(Passo(Q(voce.bottone), Q(area.nome)), qPrintable(Q(area.nome)));
            Schermo* finestra = Aperto();
            // Shown and painted like the teacher's, with its sheet in the box.
            QVERIFY(QTest::qWaitForWindowExposed(finestra));
            auto* scheda = finestra->findChild<CasellaTesto*>(QStringLiteral("txtCD"));
            QVERIFY(scheda && !scheda->toPlainText().isEmpty());
            QVERIFY(Passo(QStringLiteral("BottoneEsci"), menu));
            QVERIFY(Passo(QStringLiteral("Command1"), QStringLiteral("FormMenu")));
            if ((n + 1) % kRiferimento == 0) {
                residente[static_cast<std::size_t>((n + 1) / kRiferimento)] = ResidenteKiB();
                qInfo("%4d finestre: %ld KiB residenti", n + 1,
                      residente[static_cast<std::size_t>((n + 1) / kRiferimento)]);
            }
        }
        const long dopoCento = residente[1];
        const long allaFine = residente.back();
        QVERIFY2(allaFine - dopoCento <= kMargineKiB,
                 qPrintable(QStringLiteral("%1 KiB after %2 windows, %3 KiB after %4")
                                .arg(dopoCento)
                                .arg(kRiferimento)
                                .arg(allaFine)
                                .arg(kFinestre)));
    }
};

QTEST_MAIN(MemoriaTest)
#include "memoria_test.moc"
