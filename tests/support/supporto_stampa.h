// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the printing tests share: a Qt application for fonts and widgets, and the test print
// server (its queue, the folder where its jobs arrive, and the faults put on it for one test
// at a time). Reading a PDF back is in tests/support/leggi_pdf.h.

#include <cstdint>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/leggi_pdf.h"

namespace schede::test {

/// The one QApplication of the test process (offscreen), made on first use, with the pinned
/// font substitutes.
void ApplicazioneQt();

// ---------------------------------------------------------------- the test print server

inline constexpr const char* kCodaDiProva = "schede-prova";
inline constexpr const char* kCartellaLavori = "/var/spool/schede-stampe";

/// Empty when the shared print server runs with the test queue as its default, idle,
/// accepting and enabled; otherwise what is wrong and how to mend it.
std::string ServerDiProvaPronto();

/// Keeps every other printing test of this machine out while it lives (a lock file), since
/// they share one queue and its folder.
class UsoEsclusivo {
  public:
    UsoEsclusivo();
    ~UsoEsclusivo();
    UsoEsclusivo(const UsoEsclusivo&) = delete;
    UsoEsclusivo& operator=(const UsoEsclusivo&) = delete;

  private:
    int m_fd;
};

/// The jobs that have arrived in the folder so far.
std::set<std::string> LavoriArrivati();

/// Waits for a job not in `prima` and gives its document (then removes it); nullopt when none
/// arrived within `attesa`.
std::optional<QByteArray> AttendiLavoro(const std::set<std::string>& prima,
                                        std::chrono::milliseconds attesa);

/// A job as it reached the printer: its number on the print server and its document.
struct LavoroArrivato {
    int numero;
    QByteArray documento;
};
/// AttendiLavoro, with the job's number.
std::optional<LavoroArrivato> AttendiLavoroNumerato(const std::set<std::string>& prima,
                                                    std::chrono::milliseconds attesa);

/// The copies the print server was asked for in job `numero` (0 when it does not say).
int CopieDelLavoro(int numero);

/// The jobs still waiting in the test queue.
int LavoriInCoda();

/// Points libcups of this process at another server for its lifetime, then back.
class ServerAltrove {
  public:
    explicit ServerAltrove(const std::string& indirizzo);
    ~ServerAltrove();
    ServerAltrove(const ServerAltrove&) = delete;
    ServerAltrove& operator=(const ServerAltrove&) = delete;
};

/// A cupsd of its own, with no printer at all, on a socket of its own; stopped at the end.
class ServerSenzaStampanti {
  public:
    ServerSenzaStampanti();
    ~ServerSenzaStampanti();
    std::string Socket() const;

  private:
    QTemporaryDir m_cartella;
    QProcess m_cupsd;
};

/// A loopback address ("127.0.0.1:port") where nobody listens, kept so while it lives.
class IndirizzoMuto {
  public:
    IndirizzoMuto();
    ~IndirizzoMuto();
    IndirizzoMuto(const IndirizzoMuto&) = delete;
    IndirizzoMuto& operator=(const IndirizzoMuto&) = delete;
    std::string Indirizzo() const;

  private:
    int m_fd;
    int m_porta = 0;
};

/// A loopback address ("127.0.0.1:port") where a print server hangs, kept so while it lives: it
/// accepts every connection, hands the first `risposte` requests of each to the real server
/// and its answers back, and from the next request on never answers a byte (0: silent from the
/// start, as a hung server is).
class ServerCheTace {
  public:
    explicit ServerCheTace(int risposte = 0);
    ~ServerCheTace();
    ServerCheTace(const ServerCheTace&) = delete;
    ServerCheTace& operator=(const ServerCheTace&) = delete;
    std::string Indirizzo() const;
    /// The connections accepted so far.
    int Accettate() const;
    /// What clients sent after the server fell silent, held back from the real one.
    std::string Trattenuto() const;

  private:
    struct Stato;
    std::unique_ptr<Stato> m_stato;
};

/// A loopback address ("127.0.0.1:port") where a print server answers every connection one
/// byte every 1.5 s, an answer that never ends: no single wait on it ever runs out.
class ServerGocciolante {
  public:
    ServerGocciolante();
    ~ServerGocciolante();
    ServerGocciolante(const ServerGocciolante&) = delete;
    ServerGocciolante& operator=(const ServerGocciolante&) = delete;
    std::string Indirizzo() const;

  private:
    int m_ascolto = -1;
    int m_sveglia[2] = {-1, -1};
    int m_porta = 0;
    std::thread m_filo;
};

/// What the print server recorded of job `lavoro`: its copies and its name (0 and empty when
/// it does not know the job).
struct AttributiLavoro {
    int copie = 0;
    bool copieIntere = false;  // "collate": each copy printed whole before the next
    std::string nome;
    std::string coda;
};
AttributiLavoro AttributiDelLavoro(int lavoro);
/// The highest job number the test queue has had, finished or not (0: none).
int UltimoLavoro();

/// The test queue refuses jobs (cupsreject) while it lives; accepts them again afterwards.
class CodaCheRifiuta {
  public:
    CodaCheRifiuta();
    ~CodaCheRifiuta();
};

/// The test queue is paused (cupsdisable) while it lives; afterwards the jobs left waiting are
/// cancelled and the queue is enabled again.
class CodaInPausa {
  public:
    CodaInPausa();
    ~CodaInPausa();
};

}  // namespace schede::test
