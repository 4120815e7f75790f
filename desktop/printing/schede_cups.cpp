// SPDX-License-Identifier: GPL-3.0-or-later

// The library behind schede_cups.h: the only code of the program that calls libcups.

#include "desktop/printing/schede_cups.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

#define ESPORTATA __attribute__((visibility("default")))

namespace {

// The printer-state attribute of IPP: 3 idle, 4 processing, 5 stopped.
constexpr int kStampanteFerma = 5;

// Waiting longer than this for the print server would freeze the window for nothing. It bounds
// the connection and then every request on it: libcups first waits up to a second after sending
// a request, in case the server answers before the whole of it, then waits for the answer.
constexpr int kAttesaMs = 3000;
constexpr int kPrimaDellaRispostaMs = 1000;
// A server that trickles its answer a byte at a time never lets one wait run out: the whole
// call (look-up, job, answer) has this deadline, after which its connection is cut.
constexpr std::chrono::milliseconds kAttesaTotale{8000};

// One connection to the print server, used for every request of one call: libcups' default
// connection waits a minute for each answer, and some of its look-ups open it on their own.
class Connessione {
  public:
    Connessione()
        : m_fine(std::chrono::steady_clock::now() + kAttesaTotale),
          m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              kAttesaMs, nullptr)) {
        if (!m_http) return;
        httpSetTimeout(m_http, (kAttesaMs - kPrimaDellaRispostaMs) / 1000.0, &Connessione::Scaduto,
                       this);
        m_guardia = std::thread([this] { Sorveglia(); });
    }
    ~Connessione() {
        if (m_guardia.joinable()) {
            {
                const std::lock_guard<std::mutex> chiave(m_mutex);
                m_finito = true;
            }
            m_sveglia.notify_one();
            m_guardia.join();
        }
        if (m_http) httpClose(m_http);
    }
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;

    http_t* Http() const { return m_http; }
    /// The server stopped answering at some point, whatever libcups made of it.
    bool Muta() const { return m_scaduta.load(); }

  private:
    // Called by libcups when an answer is late: 0 gives up.
    static int Scaduto(http_t*, void* dati) {
        static_cast<Connessione*>(dati)->m_scaduta = true;
        return 0;
    }
    // Past the deadline the socket is shut: libcups' read or write under way then fails.
    void Sorveglia() {
        std::unique_lock<std::mutex> chiave(m_mutex);
        if (m_sveglia.wait_until(chiave, m_fine, [this] { return m_finito; })) return;
        m_scaduta = true;
        ::shutdown(httpGetFd(m_http), SHUT_RDWR);
    }

    std::chrono::steady_clock::time_point m_fine;
    http_t* m_http;
    std::atomic<bool> m_scaduta{false};
    std::mutex m_mutex;
    std::condition_variable m_sveglia;
    bool m_finito = false;
    std::thread m_guardia;
};

bool ServerAssente(const Connessione& server) {
    return server.Muta() || cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

struct Risposta {
    explicit Risposta(ipp_t* r) : ipp(r) {}
    ~Risposta() { ippDelete(ipp); }
    Risposta(const Risposta&) = delete;
    Risposta& operator=(const Risposta&) = delete;
    ipp_t* ipp;
};

// Cut to the field's size, as snprintf would; copied by hand, since GCC turns a bounded
// snprintf("%s") into a call hardening-check cannot tell from an unchecked one.
void Copia(char (&destinazione)[256], const char* testo) {
    const std::string_view da = testo ? testo : "";
    const std::size_t n = da.copy(destinazione, sizeof destinazione - 1);
    destinazione[n] = '\0';
}

void UriDi(const char* nome, char (&uri)[1024]) {
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", nome);
}

// The default destination, as libcups chooses it (LPDEST, PRINTER, lpoptions, the server's).
int CercaPredefinita(const Connessione& server, SchedeCupsDestinazione& trovata) {
    cups_dest_t* dest = cupsGetNamedDest(server.Http(), nullptr, nullptr);
    if (!dest) {
        return ServerAssente(server) ? SCHEDE_CUPS_IRRAGGIUNGIBILE : SCHEDE_CUPS_NESSUNA_STAMPANTE;
    }
    Copia(trovata.nome, dest->name);
    const char* stato = cupsGetOption("printer-state", dest->num_options, dest->options);
    trovata.in_pausa = stato && std::atoi(stato) == kStampanteFerma;
    cupsFreeDests(1, dest);
    return SCHEDE_CUPS_STAMPATA;
}

// A destination by name, asked of the server itself: libcups' own look-up by name goes on to
// search the network over its default connection when the server does not answer.
int CercaPerNome(const Connessione& server, const char* nome, SchedeCupsDestinazione& trovata) {
    char coda[256];
    Copia(coda, nome);
    if (char* istanza = std::strchr(coda, '/')) *istanza = '\0';  // "queue/instance"
    char uri[1024];
    UriDi(coda, uri);
    ipp_t* domanda = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kAttributi[] = {"printer-name", "printer-state"};
    ippAddStrings(domanda, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  kAttributi);
    const Risposta risposta(cupsDoRequest(server.Http(), domanda, "/"));
    if (ServerAssente(server)) return SCHEDE_CUPS_IRRAGGIUNGIBILE;
    if (!risposta.ipp || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? SCHEDE_CUPS_SCONOSCIUTA
                                                             : SCHEDE_CUPS_IRRAGGIUNGIBILE;
    }
    ipp_attribute_t* nome_vero = ippFindAttribute(risposta.ipp, "printer-name", IPP_TAG_NAME);
    Copia(trovata.nome, nome_vero ? ippGetString(nome_vero, 0, nullptr) : coda);
    ipp_attribute_t* stato = ippFindAttribute(risposta.ipp, "printer-state", IPP_TAG_ENUM);
    trovata.in_pausa = stato && ippGetInteger(stato, 0) == kStampanteFerma;
    return SCHEDE_CUPS_STAMPATA;
}

int Cerca(const Connessione& server, const char* nome, SchedeCupsDestinazione& trovata) {
    trovata = {};
    if (!server.Http()) return SCHEDE_CUPS_IRRAGGIUNGIBILE;
    return nome && *nome ? CercaPerNome(server, nome, trovata) : CercaPredefinita(server, trovata);
}

}  // namespace

ESPORTATA int schede_cups_versione(void) { return SCHEDE_CUPS_VERSIONE; }

ESPORTATA void schede_cups_server(char* server, int dimensione) {
    if (!server || dimensione <= 0) return;
    const char* nome = cupsServer();
    if (nome[0] == '/') {
        std::snprintf(server, std::size_t(dimensione), "%s", nome);
    } else {
        std::snprintf(server, std::size_t(dimensione), "%s:%d", nome, ippPort());
    }
}

ESPORTATA void schede_cups_usa_server(const char* server) { cupsSetServer(server); }

ESPORTATA int schede_cups_cerca(const char* nome, SchedeCupsDestinazione* trovata) {
    SchedeCupsDestinazione qui;
    const Connessione server;
    const int esito = Cerca(server, nome, qui);
    if (trovata) *trovata = qui;
    if (esito != SCHEDE_CUPS_STAMPATA) return esito;
    return qui.in_pausa ? SCHEDE_CUPS_IN_CODA : SCHEDE_CUPS_STAMPATA;
}

ESPORTATA int schede_cups_stampa(const char* nome, const char* percorso, int copie,
                                 const char* titolo, SchedeCupsDestinazione* trovata) {
    SchedeCupsDestinazione qui;
    const int esito = [&]() -> int {
        const int file = percorso ? ::open(percorso, O_RDONLY | O_CLOEXEC) : -1;
        if (file < 0) return SCHEDE_CUPS_FILE_ILLEGGIBILE;
        ::close(file);

        const Connessione server;
        const int cercata = Cerca(server, nome, qui);
        if (cercata != SCHEDE_CUPS_STAMPATA) return cercata;

        // One Print-Job on the same connection: cupsPrintFile2 looks the destination up again
        // over libcups' default connection.
        char uri[1024];
        UriDi(qui.nome, uri);
        ipp_t* domanda = ippNewRequest(IPP_OP_PRINT_JOB);
        ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                     titolo ? titolo : "");
        ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                     "application/pdf");
        if (copie > 1) {
            ippAddInteger(domanda, IPP_TAG_JOB, IPP_TAG_INTEGER, "copies", copie);
            // Each copy whole, one after the other: a set of sheets stays a set.
            ippAddBoolean(domanda, IPP_TAG_JOB, "collate", 1);
        }
        const Risposta risposta(cupsDoFileRequest(server.Http(), domanda, "/", percorso));
        if (ServerAssente(server)) return SCHEDE_CUPS_IRRAGGIUNGIBILE;
        if (!risposta.ipp || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
            return SCHEDE_CUPS_RIFIUTATA;
        }
        ipp_attribute_t* lavoro = ippFindAttribute(risposta.ipp, "job-id", IPP_TAG_INTEGER);
        qui.lavoro = lavoro ? ippGetInteger(lavoro, 0) : 0;
        return qui.in_pausa ? SCHEDE_CUPS_IN_CODA : SCHEDE_CUPS_STAMPATA;
    }();
    if (trovata) *trovata = qui;
    return esito;
}
