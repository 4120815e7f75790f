// SPDX-License-Identifier: GPL-3.0-or-later

// Printing on the test print server: the job that reaches the printer is read back with
// pdftotext. Faults are put on the server for one test at a time; each must be told to the
// teacher, and the service must print normally again afterwards.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/spezza_righe.h"
#include "engine/printing/stampante_di_sistema.h"
#include "engine/qt/caratteri.h"
#include "tests/printing/banco_stampa.h"
#include "tests/printing/supporto_stampa.h"
#include "tests/support/banco.h"
#include "tests/support/leggi_pdf.h"

namespace schede::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

struct CasoStampa {
    const char* nome;
    std::function<std::string()> testo;
    int larghezza;
    int punti;
    int pagine;
};

void PrintTo(const CasoStampa& caso, std::ostream* os) { *os << caso.nome; }

std::string Modificata() {
    std::string testo = SchedaDalSeme(kAddizioni, 2, 5, 2, 21).scheda;
    testo.replace(testo.find("___"), 3, "12,6");
    testo.replace(testo.rfind("___"), 3, "99");
    testo += "Bravissimo, però ricontrolla la seconda riga!\r\n";
    return testo;
}

const CasoStampa kCasi[] = {
    {"scheda_5x2_12_punti", [] { return SchedaDalSeme(kAddizioni, 2, 5, 2, 31).scheda; }, 100, 12,
     1},
    {"scheda_25x6_10_punti", [] { return SchedaDalSeme(kAddizioni, 2, 25, 6, 32).scheda; }, 100, 10,
     2},
    {"correzione_25x6_14_punti", [] { return SchedaDalSeme(kAddizioni, 2, 25, 6, 33).correzione; },
     90, 14, 3},
    {"scheda_modificata", Modificata, 100, 12, 1},
    {"testo_vuoto", [] { return std::string(); }, 100, 12, 1},
};

class LavoroStampato : public StampaSulServer, public ::testing::WithParamInterface<CasoStampa> {};

TEST_P(LavoroStampato, ERigaPerRigaIlTestoSpezzato) {
    const CasoStampa& caso = GetParam();
    const std::string testo = caso.testo();
    const QByteArray lavoro = StampaELeggi(testo, caso.larghezza, caso.punti);
    ASSERT_FALSE(lavoro.isEmpty());
    EXPECT_TRUE(m_messaggi.richieste.empty()) << "una stampa riuscita non mostra nulla";

    const auto pagine = PagineDi(lavoro);
    EXPECT_EQ(static_cast<int>(pagine.size()), caso.pagine);
    EXPECT_EQ(ConfrontaRighe(pagine, RigheAttese(SpezzaRighe(testo, caso.larghezza))), "");
    if (!testo.empty()) {
        EXPECT_THAT(CaratteriDi(lavoro),
                    ElementsAre(SostitutoDi(kMsSansSerif).remove(' ').toStdString()));
        for (const RigaStampata& riga : pagine.at(0)) {
            EXPECT_NEAR((riga.yMax - riga.yMin) / caso.punti, 1.117, 0.02) << riga.testo;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Testi, LavoroStampato, ::testing::ValuesIn(kCasi),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST_F(StampaSulServer, SeiColonneSpezzanoLeRigheComeSpezzaRighe) {
    const Scheda scheda = SchedaDalSeme(kAddizioni, 2, 3, 6, 41);
    const QByteArray lavoro = StampaELeggi(scheda.scheda, 100, 12);
    const auto pagine = PagineDi(lavoro);
    ASSERT_EQ(pagine.size(), 1u);
    // The instruction, then each row of six exercises over two printed lines.
    EXPECT_EQ(pagine[0].size(), 1u + 3 * 2);
    EXPECT_EQ(ConfrontaRighe(pagine, RigheAttese(SpezzaRighe(scheda.scheda, 100))), "");
}

// ------------------------------------------------------------------------------- faults

struct CasoGuasto {
    const char* nome;
    std::function<Guasto()> guasto;
    const char* cosa;  // what the message must say went wrong
    bool inCoda;       // the job waits in the paused queue instead of being lost
};

void PrintTo(const CasoGuasto& caso, std::ostream* os) { *os << caso.nome; }

Guasto SocketSenzaServer() {
    struct Insieme {
        QTemporaryDir vuota;
        ServerAltrove altrove{(vuota.path() + "/cups.sock").toStdString()};
    };
    return std::make_shared<Insieme>();
}

Guasto PortaSenzaServer() {
    struct Insieme {
        IndirizzoMuto muto;
        ServerAltrove altrove{muto.Indirizzo()};
    };
    return std::make_shared<Insieme>();
}

// No file can be made for the pages: the temporary folder is a plain file (even root cannot
// create a file inside it).
Guasto SenzaCartellaTemporanea() {
    struct Insieme {
        QTemporaryFile finta;
        QByteArray prima = qgetenv("TMPDIR");
        Insieme() {
            if (!finta.open()) throw std::runtime_error("impossibile creare un file temporaneo");
            qputenv("TMPDIR", QFile::encodeName(finta.fileName()));
        }
        ~Insieme() {
            if (prima.isNull()) {
                qunsetenv("TMPDIR");
            } else {
                qputenv("TMPDIR", prima);
            }
        }
    };
    return std::make_shared<Insieme>();
}

const CasoGuasto kGuasti[] = {
    {"nessuna_stampante", NessunaStampante, "Non c'è una stampante predefinita", false},
    {"server_irraggiungibile_socket", SocketSenzaServer, "Il servizio di stampa non risponde",
     false},
    {"server_irraggiungibile_porta", PortaSenzaServer, "Il servizio di stampa non risponde", false},
    {"coda_che_rifiuta", [] { return Guasto(std::make_shared<CodaCheRifiuta>()); },
     "ha rifiutato il lavoro", false},
    {"stampante_in_pausa", [] { return Guasto(std::make_shared<CodaInPausa>()); }, "è in pausa",
     true},
    {"cartella_temporanea_mancante", SenzaCartellaTemporanea,
     "Non è stato possibile preparare le pagine", false},
};

class GuastoDiStampa : public StampaSulServer, public ::testing::WithParamInterface<CasoGuasto> {};

TEST_P(GuastoDiStampa, LoDiceEPoiSiStampaDiNuovo) {
    const CasoGuasto& caso = GetParam();
    const std::string testo = SchedaDalSeme(kAddizioni, 2, 5, 2, 51).scheda;
    {
        const Guasto guasto = caso.guasto();
        m_servizio.Stampa(testo, 100, 12, &m_finestra);

        ASSERT_EQ(m_messaggi.richieste.size(), 1u) << "il guasto non è stato detto";
        const auto& messaggio = m_messaggi.richieste[0];
        EXPECT_EQ(messaggio.titolo, kTitoloProgramma);
        EXPECT_EQ(messaggio.padre, &m_finestra);
        EXPECT_THAT(messaggio.testo.toStdString(), HasSubstr(caso.cosa));
        if (caso.inCoda) {
            EXPECT_THAT(messaggio.testo.toStdString(),
                        AllOf(HasSubstr(kCodaDiProva), HasSubstr("attende nella sua coda")));
            EXPECT_EQ(LavoriInCoda(), 1) << "la scheda non aspetta nella coda";
        } else {
            EXPECT_THAT(messaggio.testo.toStdString(), HasSubstr("non è stata stampata"));
        }
    }
    EXPECT_EQ(LavoriInCoda(), 0);
    // Whatever the fault did, nothing reached the printer ...
    EXPECT_EQ(AttendiLavoro(m_prima, 200ms), std::nullopt);
    EXPECT_EQ(ServerDiProvaPronto(), "") << "la coda non è tornata com'era";
    // ... and with the fault gone the same service prints again, silently.
    const QByteArray lavoro = StampaELeggi(testo, 100, 12);
    EXPECT_EQ(m_messaggi.richieste.size(), 1u);
    EXPECT_EQ(ConfrontaRighe(PagineDi(lavoro), RigheAttese(SpezzaRighe(testo, 100))), "");
}

INSTANTIATE_TEST_SUITE_P(Guasti, GuastoDiStampa, ::testing::ValuesIn(kGuasti),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

}  // namespace
}  // namespace schede::test
