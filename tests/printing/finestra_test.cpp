// SPDX-License-Identifier: GPL-3.0-or-later

// The real worksheet window with the real printing service: its print buttons are pressed
// and the job that reaches the test printer is read back. The window hands over the sheet as
// it stands (the teacher's edits included, line breaks CR LF), the printer prints its rows as
// they are, and a fault leaves both texts and the window as they were.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <string_view>

#include "desktop/qt/caratteri.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/casella_testo.h"
#include "desktop/window/form_stampa.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/spezza_righe.h"
#include "engine/exercises/finestre.h"
#include "tests/support/banco_stampa.h"
#include "tests/support/leggi_pdf.h"
#include "tests/support/schermi_di_prova.h"
#include "tests/support/supporto_stampa.h"
#include "tests/support/testo_scheda.h"

namespace schede::test {
namespace {

struct CasoFinestra {
    const char* nome;  // the window's objectName
    int tipo;          // the kind its area menu chose
};

void PrintTo(const CasoFinestra& caso, std::ostream* os) { *os << caso.nome << " " << caso.tipo; }

const CasoFinestra kFinestre[] = {
    {"formStampaAddizioni", 2}, {"formStampaSottrazioni", 7}, {"formStampaMoltiplicazioni", 1},
    {"formStampaDivisioni", 1}, {"formStampaNumeri", 3},
};

class FinestraDiStampa : public StampaSulServer {
  protected:
    void Apri(const CasoFinestra& caso) {
        const auto area =
            std::find_if(FinestreStampa().begin(), FinestreStampa().end(),
                         [&](const FinestraStampa& f) { return f.nome == caso.nome; });
        ASSERT_NE(area, FinestreStampa().end()) << caso.nome;
        m_stato.Tipo = static_cast<std::int16_t>(caso.tipo);
        m_form = std::make_unique<FormStampa>(ConfigurazioneDi(*area), m_caso, m_stato, &m_servizio,
                                              [] {});
        m_form->show();
        QCoreApplication::processEvents();
        ASSERT_FALSE(m_form->Testi().scheda.empty()) << "la finestra non ha fatto la scheda";
    }

    void Premi(const char* nome) { ASSERT_TRUE(test::Premi(m_form.get(), nome)) << nome; }

    CasellaTesto* Casella(const char* nome) const { return m_form->findChild<CasellaTesto*>(nome); }

    // The teacher selects the first blank of the worksheet and types an answer over it.
    void Modifica(const QString& cosa, const QString& scritto) {
        CasellaTesto* txtCD = Casella("txtCD");
        const QTextCursor trovato = txtCD->document()->find(cosa);
        ASSERT_FALSE(trovato.isNull()) << cosa.toStdString();
        txtCD->setTextCursor(trovato);
        QTest::keyClicks(txtCD, scritto);
    }

    void TearDown() override {
        if (HasFailure()) std::cout << "seme delle schede: " << m_seme << "\n";
        m_form.reset();
        StampaSulServer::TearDown();
    }

    std::uint64_t m_seme = SemeDallOrologio();
    SorgentePseudoCasuale m_caso{m_seme};
    StatoCondiviso m_stato;
    std::unique_ptr<FormStampa> m_form;
};

class OgniFinestra : public FinestraDiStampa, public ::testing::WithParamInterface<CasoFinestra> {};

TEST_P(OgniFinestra, StampaSchedaStampaLeRigheDellaSchedaModificata) {
    Apri(GetParam());
    std::string attesa = m_form->Testi().scheda;
    Modifica("___", "12,6");
    attesa.replace(attesa.find("___"), 3, "12,6");

    Premi("btnCD");
    const QByteArray lavoro = Lavoro();
    ASSERT_FALSE(lavoro.isEmpty());
    EXPECT_TRUE(m_messaggi.richieste.empty());
    const auto pagine = PagineDi(lavoro);
    EXPECT_EQ(ConfrontaRighe(pagine, RigheAttese(SpezzaRighe(attesa, 100))), "");

    // Two exercises a row fit a line: the instruction, then the sheet's rows one by one,
    // each on its own line, none run into the next.
    const TestoScheda scheda = Scomponi(attesa);
    ASSERT_EQ(pagine.size(), 1u);
    ASSERT_EQ(pagine[0].size(), 1 + scheda.righe.size());
    EXPECT_EQ(pagine[0][0].testo, Compatto(scheda.messaggio));
    for (std::size_t r = 0; r < scheda.righe.size(); ++r) {
        EXPECT_EQ(pagine[0][r + 1].testo, Compatto(scheda.righe[r])) << "riga " << r + 1;
    }
    for (const RigaStampata& riga : pagine[0]) {
        EXPECT_NEAR((riga.yMax - riga.yMin) / 12, 1.117, 0.02) << riga.testo;
    }
}

TEST_P(OgniFinestra, SeiColonneInPiccoloSpezzanoLeRigheDellaScheda) {
    Apri(GetParam());
    Premi("OptionColonne5");
    Premi("OptionCarattere0");
    ASSERT_EQ(m_stato.Colonne, 6);
    const std::string scheda = m_form->Testi().scheda;

    Premi("btnCD");
    const auto pagine = PagineDi(Lavoro());
    EXPECT_EQ(ConfrontaRighe(pagine, RigheAttese(SpezzaRighe(scheda, 100))), "");
    ASSERT_FALSE(pagine.empty());
    for (const RigaStampata& riga : pagine[0]) {
        EXPECT_NEAR((riga.yMax - riga.yMin) / 10, 1.117, 0.02) << riga.testo;
    }
}

TEST_P(OgniFinestra, StampaCorrezioneStampaIlTestoNascostoA90Caratteri) {
    Apri(GetParam());
    Premi("OptionColonne5");
    Premi("OptionCarattere2");
    const std::string correzione = m_form->Testi().correzione;
    ASSERT_EQ(Casella("TextCor")->TestoScheda(), correzione);

    Premi("Command1");
    const auto pagine = PagineDi(Lavoro());
    EXPECT_TRUE(m_messaggi.richieste.empty());
    EXPECT_EQ(ConfrontaRighe(pagine, RigheAttese(SpezzaRighe(correzione, 90))), "");
    ASSERT_FALSE(pagine.empty());
    for (const RigaStampata& riga : pagine[0]) {
        EXPECT_NEAR((riga.yMax - riga.yMin) / 14, 1.117, 0.02) << riga.testo;
    }
}

INSTANTIATE_TEST_SUITE_P(Finestre, OgniFinestra, ::testing::ValuesIn(kFinestre),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

struct CasoGuastoFinestra {
    const char* nome;
    std::function<Guasto()> guasto;
    const char* pulsante;
    const char* messaggio;  // the whole message, as the teacher reads it
    bool lungo = false;     // the print server keeps the window waiting for seconds
};

void PrintTo(const CasoGuastoFinestra& caso, std::ostream* os) { *os << caso.nome; }

const CasoGuastoFinestra kGuasti[] = {
    {"scheda_senza_stampante", NessunaStampante, "btnCD",
     "Non c'è una stampante predefinita: la scheda non è stata stampata."},
    {"correzione_coda_che_rifiuta", [] { return Guasto(std::make_shared<CodaCheRifiuta>()); },
     "Command1",
     "La stampante «schede-prova» ha rifiutato il lavoro: la scheda non è stata stampata."},
    {"scheda_server_che_non_risponde", ServerMuto, "btnCD",
     "Il servizio di stampa non risponde: la scheda non è stata stampata.", true},
    {"correzione_server_che_si_ferma_sul_lavoro", ServerCheSiFermaAllaStampa, "Command1",
     "Il servizio di stampa non risponde: la scheda non è stata stampata.", true},
    {"scheda_server_che_gocciola", ServerCheGocciola, "btnCD",
     "Il servizio di stampa non risponde: la scheda non è stata stampata.", true},
};

class GuastoDallaFinestra : public FinestraDiStampa,
                            public ::testing::WithParamInterface<CasoGuastoFinestra> {};

TEST_P(GuastoDallaFinestra, LoDiceSopraLaFinestraCheRestaComEra) {
    Apri({"formStampaAddizioni", 4});
    Modifica("___", "7");
    const std::string scheda = Casella("txtCD")->TestoScheda();
    const std::string correzione = Casella("TextCor")->TestoScheda();
    {
        const Guasto guasto = GetParam().guasto();
        // While it waits the window goes on painting, under a busy cursor.
        int battiti = 0, occupati = 0;
        QTimer battito;
        QObject::connect(&battito, &QTimer::timeout, [&] {
            ++battiti;
            const QCursor* cursore = QApplication::overrideCursor();
            if (cursore && cursore->shape() == Qt::BusyCursor) ++occupati;
        });
        battito.start(100);
        const auto inizio = std::chrono::steady_clock::now();
        Premi(GetParam().pulsante);
        const auto attesa = std::chrono::steady_clock::now() - inizio;
        battito.stop();
        // Whatever the print server does, the window is its own again within a few seconds.
        EXPECT_LT(attesa, std::string_view(GetParam().nome).ends_with("gocciola")
                              ? kAttesaMassimaGoccia
                              : kAttesaMassima);
        if (GetParam().lungo) {
            EXPECT_GE(battiti, 10) << "the window froze while it waited";
            EXPECT_GE(occupati, battiti - 1) << "no busy cursor while it waited";
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        ASSERT_EQ(m_messaggi.richieste.size(), 1u) << "il guasto non è stato detto";
        const auto& messaggio = m_messaggi.richieste[0];
        EXPECT_EQ(messaggio.padre, m_form.get());
        EXPECT_EQ(messaggio.titolo, kTitoloProgramma);
        EXPECT_EQ(messaggio.testo.toStdString(), GetParam().messaggio);
    }
    EXPECT_EQ(Casella("txtCD")->TestoScheda(), scheda);
    EXPECT_EQ(Casella("TextCor")->TestoScheda(), correzione);
    EXPECT_TRUE(m_form->isVisible());

    // The window goes on working: a new sheet, and now it prints.
    Premi("Command2");
    const std::string nuova = m_form->Testi().scheda;
    ASSERT_EQ(Casella("txtCD")->TestoScheda(), nuova);
    Premi("btnCD");
    EXPECT_EQ(ConfrontaRighe(PagineDi(Lavoro()), RigheAttese(SpezzaRighe(nuova, 100))), "");
    EXPECT_EQ(m_messaggi.richieste.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Guasti, GuastoDallaFinestra, ::testing::ValuesIn(kGuasti),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

}  // namespace
}  // namespace schede::test
