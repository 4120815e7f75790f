// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixture of every test that prints on the test print server: it holds the server for
// itself, checks that it is ready (a test fails, never skips, when it is not), records the
// message boxes and gives the jobs back as they reached the printer.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "desktop/printing/stampante_di_sistema.h"
#include "tests/support/messaggi_finti.h"
#include "tests/support/supporto_stampa.h"

namespace schede::test {

// The longest the program may keep the teacher waiting on a print server that does not answer:
// its 3 s for each request, and a second for the rest of the print.
inline constexpr std::chrono::milliseconds kAttesaMassima{4000};

class StampaSulServer : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ApplicazioneQt(); }

    void SetUp() override {
        ImpostaMessaggi(&m_messaggi);
        m_esclusivo = std::make_unique<UsoEsclusivo>();
        const std::string pronto = ServerDiProvaPronto();
        ASSERT_TRUE(pronto.empty()) << pronto;
        m_prima = LavoriArrivati();
    }

    // Prints and gives the job's document as it reached the printer; fails the test if none
    // arrives.
    QByteArray StampaELeggi(const std::string& testo, int larghezza, int punti) {
        m_servizio.Stampa(testo, larghezza, punti, &m_finestra);
        return Lavoro();
    }

    void TearDown() override { ImpostaMessaggi(nullptr); }

    QByteArray Lavoro() {
        std::optional<QByteArray> lavoro = AttendiLavoro(m_prima, std::chrono::seconds(10));
        m_prima = LavoriArrivati();
        if (!lavoro) {
            ADD_FAILURE() << "nessun lavoro è arrivato in " << kCartellaLavori << " entro 10 s";
            return {};
        }
        return *lavoro;
    }

    std::unique_ptr<UsoEsclusivo> m_esclusivo;
    std::set<std::string> m_prima;
    MessaggiFinti m_messaggi;
    QWidget m_finestra;
    StampanteDiSistema m_servizio;
};

// A fault put on the print server, for as long as it lives.
using Guasto = std::shared_ptr<void>;

/// No printer at all: a print server of its own with none, for as long as it lives.
inline Guasto NessunaStampante() {
    struct Insieme {
        ServerSenzaStampanti server;
        ServerAltrove altrove{server.Socket()};
    };
    return std::make_shared<Insieme>();
}

/// The print server of this process hangs (ServerCheTace) for as long as it lives.
inline std::shared_ptr<ServerCheTace> ServerAppeso(int risposte) {
    struct Insieme : ServerCheTace {
        explicit Insieme(int n) : ServerCheTace(n) {}
        ServerAltrove altrove{Indirizzo()};
    };
    return std::make_shared<Insieme>(risposte);
}

/// A server that takes the connection and then never answers: the window must not freeze on it.
inline Guasto ServerMuto() { return ServerAppeso(0); }

/// The server says where the printer is, then hangs on the job itself.
inline Guasto ServerCheSiFermaAllaStampa() { return ServerAppeso(1); }

/// The server answers a byte every 1.5 s, for ever.
inline Guasto ServerCheGocciola() {
    struct Insieme : ServerGocciolante {
        ServerAltrove altrove{Indirizzo()};
    };
    return std::make_shared<Insieme>();
}

/// The longest a whole print may take on a server that trickles (its deadline is 8 s).
inline constexpr std::chrono::milliseconds kAttesaMassimaGoccia{10000};

}  // namespace schede::test
