// SPDX-License-Identifier: GPL-3.0-or-later

// Printing from the preview on the test print server: the printer and copies come from the
// print dialog (answered by a script here), the set reaches the printer as one document and is
// read back, and each fault is told with the direct print's own words, nothing said sent.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <memory>

#include "tests/preview/banco_anteprima.h"
#include "tests/support/banco_stampa.h"

namespace schede::test {
namespace {

using ::testing::HasSubstr;

// Prints sets from the preview to a test print server and reads the arriving document back page by
// page. The fixture scripts the print dialog's answer and remembers the jobs already on the
// server, so each press of a print button can be matched to the one new job it causes. The tests
// follow the same path: open the window, open the preview, set the answer, press, fetch the job,
// then compare its words with the sheets and the status text. The parameterized tests put a fault
// between press and job, expect one message and no job, then print again once the fault has ended.
class StampaDallAnteprima : public BancoAnteprima {
  protected:
    // The server check comes before the snapshot: jobs listed in m_prima count as old, so it must
    // be taken from a server that answers and before the test prints.
    void SetUp() override {
        BancoAnteprima::SetUp();
        m_esclusivo = std::make_unique<UsoEsclusivo>();
        const std::string pronto = ServerDiProvaPronto();
        ASSERT_TRUE(pronto.empty()) << pronto;
        m_prima = LavoriArrivati();
    }

    QString Esito() const { return In<QLabel>("Esito")->text(); }

    // Waits up to 10 s for a job that is not in m_prima, then takes a new snapshot, so call it
    // once per print, in order. On a timeout it records a failure without stopping the test and
    // returns an empty document, which the caller's page count then rejects.
    LavoroArrivato Lavoro() {
        std::optional<LavoroArrivato> lavoro =
            AttendiLavoroNumerato(m_prima, std::chrono::seconds(10));
        m_prima = LavoriArrivati();
        if (!lavoro) {
            ADD_FAILURE() << "nessun lavoro è arrivato in " << kCartellaLavori << " entro 10 s";
            return {0, {}};
        }
        return *lavoro;
    }

    // Held from SetUp until the fixture is destroyed, so it covers the whole test body.
    std::unique_ptr<UsoEsclusivo> m_esclusivo;
    std::set<std::string> m_prima;
    StampanteFinta m_dialogo;
};

TEST_F(StampaDallAnteprima, UnInsiemeDiTreVaAllaStampanteSceltaConLeCopie) {
    ApriFinestra("FormMenuAddizioni", 1);
    ApriAnteprima();
    SchedeDiverse(3);
    const std::vector<Scheda> schede(m_anteprima->Schede().begin(), m_anteprima->Schede().end());

    struct Caso {
        const char* bottone;
        const char* titolo;
        // An empty name still has to end in the status text with the queue's real name, as the
        // second case expects.
        QString stampante;  // as the dialog gives it: empty for the default printer
        int copie;
        bool correzione;
        const char* esito;
    };
    const Caso casi[] = {
        {"BottoneStampaSchede", "Stampa schede", QString(kCodaDiProva), 2, false,
         "Inviate a schede-prova: 3 schede, 3 pagine"},
        {"BottoneStampaCorrezioni", "Stampa correzioni", QString(), 1, true,
         "Inviate a schede-prova: 3 correzioni, 3 pagine"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.bottone);
        m_dialogo.risposta = StampanteScelta{caso.stampante, caso.copie};
        ASSERT_TRUE(Premi(caso.bottone));
        ASSERT_FALSE(m_dialogo.titoli.empty());
        EXPECT_EQ(m_dialogo.titoli.back(), QString::fromUtf8(caso.titolo));
        EXPECT_EQ(m_dialogo.padri.back(), m_anteprima.data());
        const LavoroArrivato lavoro = Lavoro();
        ASSERT_FALSE(lavoro.documento.isEmpty());
        EXPECT_TRUE(m_messaggi.richieste.empty());
        EXPECT_EQ(Esito(), QString::fromUtf8(caso.esito));
        if (caso.copie > 1) {
            // Copies belong to the job, not to the document: with 2 copies the document read back
            // below still has 3 pages, and the status text says 3 pages.
            EXPECT_EQ(CopieDelLavoro(lavoro.numero), caso.copie);
        } else {
            // A count of 0 passes as well as 1.
            EXPECT_LE(CopieDelLavoro(lavoro.numero), 1);
        }

        const auto pagine = ParolePerPagina(lavoro.documento);
        ASSERT_EQ(pagine.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_TRUE(HaLeParole(pagine[k], "Scheda " + std::to_string(k + 1) + " di 3"));
            EXPECT_EQ(HaLeParole(pagine[k], "CORREZIONE"), caso.correzione);
            EXPECT_EQ(EserciziMancanti(pagine[k], schede[k], caso.correzione), "")
                << "scheda " << k + 1;
        }
    }

    // The dialog cancelled: nothing is sent, nothing is said.
    m_dialogo.risposta.reset();
    // Third dialog of this test, after the two in the loop. The last Lavoro() refreshed m_prima,
    // so a job seen in the next half second could only come from this press.
    ASSERT_TRUE(Premi("BottoneStampaSchede"));
    EXPECT_EQ(m_dialogo.titoli.size(), 3u);
    EXPECT_FALSE(AttendiLavoro(m_prima, std::chrono::milliseconds(500)));
    EXPECT_TRUE(m_messaggi.richieste.empty());
}

TEST_F(StampaDallAnteprima, ComeLaStampaMandaLaSchedaModificata) {
    ApriFinestra("FormMenuAddizioni", 1);
    Modifica("___", "Bravissimo");
    ApriAnteprima();
    ASSERT_TRUE(Premi("OpzioneStampa"));
    m_dialogo.risposta = StampanteScelta{QString(kCodaDiProva), 1};
    ASSERT_TRUE(Premi("BottoneStampaSchede"));
    const auto pagine = ParolePerPagina(Lavoro().documento);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_TRUE(HaLeParole(pagine[0], "Bravissimo"));
    EXPECT_EQ(Esito(), QStringLiteral("Inviate a schede-prova: 1 scheda, 1 pagina"));

    // In a set each sheet and its correction are headed as the command line heads them.
    SchedeDiverse(2);
    // std::pair turns both literals into const char*, so the two elements share one type although
    // the names differ in length. The dialog's answer set earlier stays in force for these
    // presses.
    for (const auto& [bottone, correzione] :
         {std::pair{"BottoneStampaSchede", false}, std::pair{"BottoneStampaCorrezioni", true}}) {
        SCOPED_TRACE(bottone);
        ASSERT_TRUE(Premi(bottone));
        const auto serie = ParolePerPagina(Lavoro().documento);
        ASSERT_EQ(serie.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_TRUE(HaLeParole(serie[k], "Scheda " + std::to_string(k + 1) + " di 2"));
            // The edit belongs to the window's own sheet, which is first in the set. Of the four
            // pages checked here, only page 0 of the worksheets may hold the word.
            EXPECT_EQ(HaLeParole(serie[k], "Bravissimo"), k == 0 && !correzione);
        }
    }
}

// The column layout's choices reach the printer with the set as the preview shows it.
TEST_F(StampaDallAnteprima, InColonnaLeScelteArrivanoAllaStampante) {
    ApriFinestra("FormMenuSottrazioni", 5);
    ApriAnteprima();
    ASSERT_TRUE(Premi("OpzioneColonna"));
    SchedeDiverse(2);
    m_dialogo.risposta = StampanteScelta{QString(kCodaDiProva), 1};
    // Counts whole words equal to the sign or letter, so a "u" inside a longer word is not
    // counted.
    const auto conta = [](const std::vector<std::string>& parole, const char* parola) {
        return std::count(parole.begin(), parole.end(), std::string(parola));
    };
    ASSERT_TRUE(Premi("BottoneStampaCorrezioni"));
    const auto prima = ParolePerPagina(Lavoro().documento);
    ASSERT_GE(prima.size(), 2u);
    EXPECT_GT(conta(prima[0], "="), 0) << "the signs on the right";
    EXPECT_EQ(conta(prima[0], "u"), 0);

    auto* segni = In<QComboBox>("SceltaSegni");
    ASSERT_NE(segni, nullptr);
    segni->setCurrentIndex(segni->findText(QStringLiteral("a sinistra")));
    ASSERT_TRUE(Premi("CasellaNomiColonne"));
    ASSERT_TRUE(Premi("BottoneStampaCorrezioni"));
    const auto dopo = ParolePerPagina(Lavoro().documento);
    ASSERT_GE(dopo.size(), 2u);
    for (std::size_t k = 0; k < dopo.size(); ++k) {
        EXPECT_EQ(conta(dopo[k], "="), 0) << "pagina " << k + 1;
        // The minus is U+2212, not the ASCII hyphen; searching for "-" would count something else.
        EXPECT_GT(conta(dopo[k], "\u2212"), 0) << "pagina " << k + 1;
        EXPECT_GT(conta(dopo[k], "u"), 0) << "pagina " << k + 1;
    }
    EXPECT_TRUE(HaLeParole(dopo[0], "Scheda 1 di 2"));
}

// The fault is stored as a function, not as an object, so it begins when the test calls it and not
// when the table is built.
struct CasoGuasto {
    const char* nome;
    std::function<Guasto()> guasto;
    const char* stampante;  // chosen in the dialog
    const char* cosa;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its
// messages.
void PrintTo(const CasoGuasto& caso, std::ostream* os) { *os << caso.nome; }

// The order of the members matters: altrove is built from muto's address, so muto must come first,
// and it is destroyed last. Both live as long as the returned pointer.
Guasto ServerMuto() {
    struct Insieme {
        IndirizzoMuto muto;
        ServerAltrove altrove{muto.Indirizzo()};
    };
    return std::make_shared<Insieme>();
}

// The vanished printer needs no fault object: the name given by the dialog is itself the fault.
const CasoGuasto kGuasti[] = {
    {"nessuna_stampante", NessunaStampante, "", "Non c'è una stampante predefinita"},
    {"stampante_sparita", [] { return Guasto(); }, "schede-sparita",
     "La stampante «schede-sparita» non c'è più"},
    {"coda_che_rifiuta", [] { return Guasto(std::make_shared<CodaCheRifiuta>()); }, kCodaDiProva,
     "ha rifiutato il lavoro"},
    {"server_che_non_risponde", ServerMuto, kCodaDiProva, "Il servizio di stampa non risponde"},
};

class GuastoDallAnteprima : public StampaDallAnteprima,
                            public ::testing::WithParamInterface<CasoGuasto> {};

TEST_P(GuastoDallAnteprima, LoDiceComeLaStampaDirettaENonDiceInviato) {
    ApriFinestra("FormMenuAddizioni", 1);
    ApriAnteprima();
    SchedeDiverse(2);
    const std::vector<Scheda> schede(m_anteprima->Schede().begin(), m_anteprima->Schede().end());
    m_dialogo.risposta = StampanteScelta{QString::fromUtf8(GetParam().stampante), 1};
    {
        // Keeps the fault in force until the closing brace; the second print below relies on it
        // having ended there.
        const Guasto guasto = GetParam().guasto();
        ASSERT_TRUE(Premi("BottoneStampaSchede"));
        ASSERT_EQ(m_messaggi.richieste.size(), 1u) << "il guasto non è stato detto";
        const auto& messaggio = m_messaggi.richieste[0];
        EXPECT_EQ(messaggio.padre, m_anteprima.data());
        EXPECT_EQ(messaggio.titolo, kTitoloProgramma);
        EXPECT_THAT(messaggio.testo.toStdString(), HasSubstr(GetParam().cosa));
        EXPECT_THAT(messaggio.testo.toStdString(), HasSubstr("non è stata stampata"));
        EXPECT_TRUE(Esito().isEmpty());
    }
    EXPECT_FALSE(AttendiLavoro(m_prima, std::chrono::milliseconds(300)));
    // The preview keeps its set, and prints it once the fault is gone.
    ASSERT_EQ(m_anteprima->Schede().size(), 2u);
    // The second sheet is compared because the first is the window's own and would stay the same
    // even if the preview drew the rest again.
    EXPECT_EQ(m_anteprima->Schede()[1].scheda, schede[1].scheda);
    m_dialogo.risposta = StampanteScelta{QString(kCodaDiProva), 1};
    ASSERT_TRUE(Premi("BottoneStampaSchede"));
    EXPECT_EQ(ParolePerPagina(Lavoro().documento).size(), 2u);
    EXPECT_EQ(Esito(), QStringLiteral("Inviate a schede-prova: 2 schede, 2 pagine"));
}

// The names become part of the test names, so each must be unique and use only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Guasti, GuastoDallAnteprima, ::testing::ValuesIn(kGuasti),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
}  // namespace schede::test
