// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/supporto_stampa.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "desktop/qt/caratteri.h"

namespace schede::test {

void ApplicazioneQt() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "test-stampa";
    static char* argv[] = {nome, nullptr};
    // Lives until the process ends: tearing Qt down in static destructors gains nothing.
    static const auto* const applicazione = new QApplication(argc, argv);
    (void)applicazione;
    FissaSostituzioniCaratteri();
}

// Asks libcups for the default destination and checks it in order of name, backend, accepting and
// state, so the first thing wrong is the one reported. An empty result means ready; any other
// carries the remedy at its end.
std::string ServerDiProvaPronto() {
    const std::string rimedio =
        std::string(". Da root: tests/printing/prepara-cups.sh (avvia cupsd e prepara la coda ") +
        kCodaDiProva + "); i test la trovano con LPDEST=" + kCodaDiProva + ".";
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        return std::string(
                   "Il server di stampa di prova non risponde o non ha una stampante "
                   "predefinita (") +
               cupsLastErrorString() + ")" + rimedio;
    }
    std::string errore;
    // An option the server did not send reads as empty. That fails the checks on device-uri and on
    // accepting jobs, but passes the one on printer-state, which only looks for 5, the IPP value
    // for a stopped printer.
    const auto opzione = [&](const char* nome) {
        const char* v = cupsGetOption(nome, dest->num_options, dest->options);
        return std::string(v ? v : "");
    };
    if (std::string(dest->name) != kCodaDiProva) {
        errore = std::string("La stampante predefinita è ") + dest->name + ", non " + kCodaDiProva;
    } else if (opzione("device-uri").rfind("schede-cattura:", 0) != 0) {
        errore = "La coda " + std::string(kCodaDiProva) + " non usa il backend schede-cattura";
    } else if (opzione("printer-is-accepting-jobs") != "true") {
        errore = "La coda " + std::string(kCodaDiProva) + " rifiuta i lavori";
    } else if (opzione("printer-state") == "5") {
        errore = "La coda " + std::string(kCodaDiProva) + " è in pausa";
    }
    // Freed only now because the lambda and the messages above read from dest; errore holds copies
    // of its own.
    cupsFreeDests(1, dest);
    return errore.empty() ? errore : errore + rimedio;
}

// Waits without limit until the present holder lets go. The lock belongs to this opening of the
// file, so a second UsoEsclusivo made while the first lives waits on it even within the same
// process.
UsoEsclusivo::UsoEsclusivo()
    : m_fd(::open("/tmp/schede-test-stampa.lock", O_CREAT | O_RDONLY, 0666)) {
    if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0) {
        throw std::runtime_error("impossibile prendere /tmp/schede-test-stampa.lock");
    }
}

// The file itself stays: were it removed, one process could hold the lock on the deleted file
// while another locked a new one of the same name.
UsoEsclusivo::~UsoEsclusivo() {
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
}

std::set<std::string> LavoriArrivati() {
    std::set<std::string> nomi;
    for (const QString& nome :
         QDir(kCartellaLavori).entryList({QStringLiteral("lavoro-*")}, QDir::Files)) {
        nomi.insert(nome.toStdString());
    }
    return nomi;
}

// Drops the job number and keeps the document; the file is removed from the folder here too, so
// the same job cannot be waited for twice.
std::optional<QByteArray> AttendiLavoro(const std::set<std::string>& prima,
                                        std::chrono::milliseconds attesa) {
    std::optional<LavoroArrivato> lavoro = AttendiLavoroNumerato(prima, attesa);
    if (!lavoro) return std::nullopt;
    return std::move(lavoro->documento);
}

// Looks in the folder every 20 ms until a name outside `prima` can be opened. Take `prima` from
// LavoriArrivati before printing, or the job may already be in it and be passed over.
std::optional<LavoroArrivato> AttendiLavoroNumerato(const std::set<std::string>& prima,
                                                    std::chrono::milliseconds attesa) {
    const auto fine = std::chrono::steady_clock::now() + attesa;
    // The test comes at the end so that the folder is looked at once even when attesa is zero.
    do {
        // The set is sorted as text, so with two new jobs lavoro-10 is given before lavoro-9.
        for (const std::string& nome : LavoriArrivati()) {
            if (prima.count(nome)) continue;
            QFile file(QString(kCartellaLavori) + "/" + QString::fromStdString(nome));
            if (!file.open(QIODevice::ReadOnly)) continue;
            QByteArray documento = file.readAll();
            file.close();
            file.remove();
            // The number is what follows the first dash: lavoro-12 gives 12. A name with no digits
            // there makes std::stoi throw.
            return LavoroArrivato{std::stoi(nome.substr(nome.find('-') + 1)), std::move(documento)};
        }
        QThread::msleep(20);
    } while (std::chrono::steady_clock::now() < fine);
    return std::nullopt;
}

// Reads the "copies" attribute alone, so a job that recorded none gives 0 here, where
// AttributiDelLavoro gives 1.
int CopieDelLavoro(int numero) {
    ipp_t* richiesta = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(numero);
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // cupsDoRequest frees the request, so only the reply is left to delete.
    ipp_t* risposta = cupsDoRequest(CUPS_HTTP_DEFAULT, richiesta, "/");
    ipp_attribute_t* copie = ippFindAttribute(risposta, "copies", IPP_TAG_INTEGER);
    const int quante = copie ? ippGetInteger(copie, 0) : 0;
    ippDelete(risposta);
    return quante;
}

// Counts the unfinished jobs of all users (the 0 means not only one's own).
int LavoriInCoda() {
    cups_job_t* lavori = nullptr;
    const int n = cupsGetJobs(&lavori, kCodaDiProva, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(n, lavori);
    return n;
}

ServerAltrove::ServerAltrove(const std::string& indirizzo) { cupsSetServer(indirizzo.c_str()); }
// Null makes libcups choose its default server again, not the one set before. A ServerAltrove
// inside another therefore does not bring back the outer address when it ends.
ServerAltrove::~ServerAltrove() { cupsSetServer(nullptr); }

// Writes a whole configuration into a temporary folder, starts cupsd on it and returns only once
// its socket takes a connection, so a test can use Socket() at once.
ServerSenzaStampanti::ServerSenzaStampanti() : m_cartella("/tmp/schede-cups-XXXXXX") {
    if (!m_cartella.isValid()) throw std::runtime_error("impossibile creare la cartella di cupsd");
    const QString base = m_cartella.path();
    // QTemporaryDir makes the folder for its owner alone; this opens it to reading and passage
    // (0755), so that processes of other users can reach what is inside.
    QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);
    // These are the folders that cups-files.conf names below.
    for (const char* sotto : {"spool", "tmp", "cache", "state"}) QDir(base).mkdir(sotto);
    const auto scrivi = [&](const QString& nome, const QString& testo) {
        QFile file(base + "/" + nome);
        if (!file.open(QIODevice::WriteOnly) || file.write(testo.toUtf8()) < 0) {
            throw std::runtime_error("impossibile scrivere " + nome.toStdString());
        }
    };
    scrivi("cupsd.conf", QStringLiteral("Listen %1/cups.sock\nLogLevel warn\nBrowsing No\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n"
                                        "</Location>\n")
                             .arg(base));
    scrivi("cups-files.conf",
           QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                          "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/error_log\n"
                          "AccessLog %1/access_log\nPageLog %1/page_log\n")
               .arg(base));
    // Joins stderr to stdout so that the readAll of the last error message has both.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground; otherwise it would fork, and m_cupsd would follow a
    // parent that had already ended.
    m_cupsd.start(Programma("cupsd"),
                  {"-f", "-c", base + "/cupsd.conf", "-s", base + "/cups-files.conf"});
    if (!m_cupsd.waitForStarted(5000)) {
        throw std::runtime_error("impossibile avviare un secondo cupsd: " +
                                 m_cupsd.errorString().toStdString());
    }
    const QByteArray socket = QFile::encodeName(base + "/cups.sock");
    // A started process is not yet a listening one. The pauses add up to 5 s (200 times 25 ms),
    // besides up to 1 s for each attempt to connect, and a cupsd that has ended stops the wait
    // early.
    for (int i = 0; i < 200; ++i) {
        if (http_t* http = httpConnect2(socket.constData(), 0, nullptr, AF_UNSPEC,
                                        HTTP_ENCRYPTION_IF_REQUESTED, 1, 1000, nullptr)) {
            httpClose(http);
            return;
        }
        if (m_cupsd.state() == QProcess::NotRunning) break;
        QThread::msleep(25);
    }
    // The destructor does not run when the constructor throws, so the process is ended here;
    // waiting for it also completes the output quoted in the error.
    m_cupsd.kill();
    m_cupsd.waitForFinished();
    throw std::runtime_error("il secondo cupsd (senza stampanti) non risponde: " +
                             m_cupsd.readAll().toStdString());
}

// Asks first and kills after 5 s. The process must be gone before the members are destroyed, since
// m_cartella then deletes the folder it writes in.
ServerSenzaStampanti::~ServerSenzaStampanti() {
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(5000)) {
        m_cupsd.kill();
        m_cupsd.waitForFinished();
    }
}

std::string ServerSenzaStampanti::Socket() const {
    return (m_cartella.path() + "/cups.sock").toStdString();
}

IndirizzoMuto::IndirizzoMuto() : m_fd(::socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so bind takes a free one and getsockname tells which.
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof indirizzo;
    // Bound and never listening: whoever connects is refused, and no one else can take it.
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) != 0) {
        throw std::runtime_error("impossibile riservare una porta di loopback");
    }
    // The port comes in network order. Without ntohs, 40000 (0x9C40) would read as 16540 (0x409C)
    // on a little-endian machine.
    m_porta = ntohs(indirizzo.sin_port);
}

IndirizzoMuto::~IndirizzoMuto() { ::close(m_fd); }

std::string IndirizzoMuto::Indirizzo() const { return "127.0.0.1:" + std::to_string(m_porta); }

namespace {

// A connection to the real print server, where this process's libcups would go.
int ConnettiAlServerVero(const std::string& server) {
    // libcups names a server either by the path of a UNIX socket, which starts with a slash, or by
    // host with an optional port.
    if (!server.empty() && server[0] == '/') {
        sockaddr_un indirizzo{};
        indirizzo.sun_family = AF_UNIX;
        std::snprintf(indirizzo.sun_path, sizeof indirizzo.sun_path, "%s", server.c_str());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 &&
            ::connect(fd, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) == 0) {
            return fd;
        }
        if (fd >= 0) ::close(fd);
        return -1;
    }
    // "localhost:8631" gives host "localhost" and port "8631". With no colon, substr(0, npos)
    // keeps the whole name and the port is the IPP default of libcups.
    const size_t due_punti = server.rfind(':');
    const std::string porta =
        due_punti == std::string::npos ? std::to_string(ippPort()) : server.substr(due_punti + 1);
    addrinfo* trovati = nullptr;
    addrinfo voglio{};
    voglio.ai_family = AF_UNSPEC;
    voglio.ai_socktype = SOCK_STREAM;
    if (::getaddrinfo(server.substr(0, due_punti).c_str(), porta.c_str(), &voglio, &trovati)) {
        return -1;
    }
    int fd = -1;
    // Tries the addresses in turn until one connects, since a name may have both an IPv6 and an
    // IPv4 address and the server listen on one only.
    for (addrinfo* t = trovati; t && fd < 0; t = t->ai_next) {
        fd = ::socket(t->ai_family, t->ai_socktype | SOCK_CLOEXEC, t->ai_protocol);
        if (fd >= 0 && ::connect(fd, t->ai_addr, t->ai_addrlen) != 0) {
            ::close(fd);
            // Back to -1, which keeps the loop going and, after the last address, tells the caller
            // that none answered.
            fd = -1;
        }
    }
    ::freeaddrinfo(trovati);
    return fd;
}

// All of it, or false; a peer that went away is no reason to stop the test with SIGPIPE.
bool Invia(int fd, const char* dati, size_t n) {
    // send may take only part: of 10 bytes it may accept 4, and the next turn offers the other 6.
    // With n at 0 nothing is sent and the result is true.
    while (n > 0) {
        const ssize_t scritti = ::send(fd, dati, n, MSG_NOSIGNAL);
        if (scritti <= 0) return false;
        dati += scritti;
        n -= static_cast<size_t>(scritti);
    }
    return true;
}

}  // namespace

// What the serving thread and the test share. The plain fields are set before the thread starts
// and not changed while it runs; coppie belongs to the thread until it is joined; accettate is
// atomic and trattenuto is guarded by guardia, because the test reads them meanwhile.
struct ServerCheTace::Stato {
    // One client and its connection to the real server. A closed pair has -1 in both and stays in
    // the list, so that positions there keep matching those in the poll list.
    struct Coppia {
        int cliente;
        int server;  // -1 once silent, or when it never passes anything on
        int richieste = 0;
    };
    int risposte = 0;
    std::string serverVero;
    int ascolto = -1;
    // A pipe: the thread polls end 0, and the destructor writes to end 1 to stop it.
    int sveglia[2] = {-1, -1};
    int porta = 0;
    std::atomic<int> accettate{0};
    std::vector<Coppia> coppie;  // the clients are held open until the end
    mutable std::mutex guardia;
    std::string trattenuto;
    std::thread filo;

    // Passes what the client wrote on to the real server, up to the first request past
    // `risposte`. libcups writes each request line at the start of a write of its own.
    void DalCliente(Coppia& c, const char* dati, size_t n) {
        size_t passa = c.server < 0 ? 0 : n;
        const std::string_view letti(dati, n);
        // One read may hold several requests. With risposte at 1 and "POST /" at bytes 0 and 200
        // of 300, the first raises richieste to 1 and passes; the second makes it 2, so bytes 0 to
        // 199 go on and 200 to 299 are held back.
        for (size_t da = 0; c.server >= 0;) {
            const size_t richiesta = letti.find("POST /", da);
            if (richiesta == std::string_view::npos) break;
            if (++c.richieste > risposte) {
                passa = richiesta;
                Invia(c.server, dati, passa);
                ::close(c.server);
                // From now on whatever this client writes goes to trattenuto, while its own
                // connection stays open and silent.
                c.server = -1;
                const std::lock_guard<std::mutex> chiave(guardia);
                trattenuto.append(letti.substr(passa));
                return;
            }
            // One past the match, so that the next search does not find the same request again.
            da = richiesta + 1;
        }
        if (c.server >= 0) {
            if (!Invia(c.server, dati, passa)) Chiudi(c);
        } else {
            const std::lock_guard<std::mutex> chiave(guardia);
            trattenuto.append(letti);
        }
    }

    // Can be called again on a closed pair, as the destructor does: -1 marks an end that is
    // already closed.
    static void Chiudi(Coppia& c) {
        for (int* fd : {&c.cliente, &c.server}) {
            if (*fd >= 0) ::close(*fd);
            *fd = -1;
        }
    }

    // The thread's loop: rebuilds the poll list, moves bytes both ways for the known pairs, then
    // accepts one new client. It ends only when the pipe has something to read.
    void Servi() {
        char dati[65536];
        for (;;) {
            // Places in the list: 0 is the listening socket, 1 the pipe, and pair i has its client
            // at 2 + 2i and its server at 3 + 2i, so pair 1 is at 4 and 5.
            std::vector<pollfd> attese = {{ascolto, POLLIN, 0}, {sveglia[0], POLLIN, 0}};
            for (const Coppia& c : coppie) {
                attese.push_back({c.cliente, POLLIN, 0});  // poll skips -1
                attese.push_back({c.server, POLLIN, 0});
            }
            if (::poll(attese.data(), attese.size(), -1) < 0) continue;
            if (attese[1].revents) return;
            for (size_t i = 0; i < coppie.size(); ++i) {
                Coppia& c = coppie[i];
                // Any event counts, not only POLLIN: after a hang-up or an error, read gives 0 or
                // -1 and the pair is closed.
                if (attese[2 + 2 * i].revents) {
                    const ssize_t n = ::read(c.cliente, dati, sizeof dati);
                    if (n > 0) {
                        DalCliente(c, dati, static_cast<size_t>(n));
                    } else {
                        Chiudi(c);
                    }
                }
                // c.server is tested again because DalCliente may have closed it a moment ago,
                // which leaves the event stale.
                if (c.server >= 0 && attese[3 + 2 * i].revents) {
                    const ssize_t n = ::read(c.server, dati, sizeof dati);
                    if (n <= 0 || !Invia(c.cliente, dati, static_cast<size_t>(n))) Chiudi(c);
                }
            }
            // Comes after the pairs: a pair added before that loop would have no place in attese,
            // and the loop would read past its end.
            if (attese[0].revents) {
                const int cliente = ::accept4(ascolto, nullptr, nullptr, SOCK_CLOEXEC);
                if (cliente < 0) continue;
                // With risposte at 0 the real server is not contacted at all. A failed connection
                // also gives -1, and then the client meets silence from its first byte.
                const int server = risposte > 0 ? ConnettiAlServerVero(serverVero) : -1;
                coppie.push_back({cliente, server});
                ++accettate;
            }
        }
    }
};

// Opens the listening socket and the pipe and fills in the state before the thread starts, as the
// thread reads these fields without a lock.
ServerCheTace::ServerCheTace(int risposte) : m_stato(std::make_unique<Stato>()) {
    Stato& s = *m_stato;
    s.risposte = risposte;
    // Must be read before a ServerAltrove points libcups at this address, or the requests to pass
    // on would come back here. Make the ServerCheTace first.
    s.serverVero = cupsServer();
    s.ascolto = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof indirizzo;
    if (s.ascolto < 0 ||
        ::bind(s.ascolto, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0 ||
        ::getsockname(s.ascolto, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) != 0 ||
        ::listen(s.ascolto, 16) != 0 || ::pipe2(s.sveglia, O_CLOEXEC) != 0) {
        throw std::runtime_error("impossibile aprire un server che tace");
    }
    s.porta = ntohs(indirizzo.sin_port);
    // The reference stays good because Stato is on the heap and the destructor joins the thread
    // before freeing it.
    s.filo = std::thread([&s] { s.Servi(); });
}

ServerCheTace::~ServerCheTace() {
    Stato& s = *m_stato;
    const char fine = 0;
    // If the byte cannot be written the thread would never wake and join would wait for ever, so
    // the process ends instead.
    if (::write(s.sveglia[1], &fine, 1) != 1) std::terminate();
    s.filo.join();
    // Only after the join, since until then the thread uses these descriptors. Clients that were
    // left in silence see their connection close here.
    for (Stato::Coppia& c : s.coppie) Stato::Chiudi(c);
    for (const int fd : {s.ascolto, s.sveglia[0], s.sveglia[1]}) ::close(fd);
}

std::string ServerCheTace::Indirizzo() const {
    return "127.0.0.1:" + std::to_string(m_stato->porta);
}

int ServerCheTace::Accettate() const { return m_stato->accettate; }

// Copies under the lock, as the thread may be appending at the same time.
std::string ServerCheTace::Trattenuto() const {
    const std::lock_guard<std::mutex> chiave(m_stato->guardia);
    return m_stato->trattenuto;
}

// One thread serves all clients on one clock: at each 1.5 s tick every client gets its next byte.
// What clients send is read and thrown away.
ServerGocciolante::ServerGocciolante() {
    m_ascolto = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof indirizzo;
    if (m_ascolto < 0 ||
        ::bind(m_ascolto, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0 ||
        ::getsockname(m_ascolto, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) != 0 ||
        ::listen(m_ascolto, 16) != 0 || ::pipe2(m_sveglia, O_CLOEXEC) != 0) {
        throw std::runtime_error("impossibile aprire un server che gocciola");
    }
    m_porta = ntohs(indirizzo.sin_port);
    m_filo = std::thread([this] {
        // An answer with no end: a header line that goes on for ever.
        static constexpr std::string_view kRisposta = "HTTP/1.1 200 OK\r\nX-Goccia: ";
        // mandati counts the bytes sent to this client, so each gets the answer from its start
        // whenever it connects.
        struct Cliente {
            int fd;
            std::size_t mandati;
        };
        std::vector<Cliente> clienti;
        char scarto[65536];
        auto prossima = std::chrono::steady_clock::now();
        for (;;) {
            std::vector<pollfd> attese = {{m_ascolto, POLLIN, 0}, {m_sveglia[0], POLLIN, 0}};
            for (const Cliente& c : clienti) attese.push_back({c.fd, POLLIN, 0});
            // The time left until the next tick, in whole milliseconds. It is kept from going
            // below 0 because poll takes a negative timeout as no limit.
            const auto resto = std::chrono::duration_cast<std::chrono::milliseconds>(
                prossima - std::chrono::steady_clock::now());
            ::poll(attese.data(), attese.size(), int(std::max<long long>(0, resto.count())));
            if (attese[1].revents) break;
            if (attese[0].revents) {
                const int fd = ::accept4(m_ascolto, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) clienti.push_back({fd, 0});
            }
            // Bounded by attese and not by clienti, which may just have gained a client that this
            // round's poll did not cover.
            for (std::size_t i = 0; i + 2 < attese.size(); ++i) {
                if (attese[i + 2].revents & POLLIN) {
                    (void)!::read(clienti[i].fd, scarto, sizeof scarto);
                }
            }
            // poll also returns for connections and data; those rounds must not send a byte ahead
            // of time.
            if (std::chrono::steady_clock::now() < prossima) continue;
            // Counted from the last tick and not from now, so that small delays do not add up.
            prossima += std::chrono::milliseconds(1500);
            for (Cliente& c : clienti) {
                // The fixed part is 27 bytes long: bytes 0 to 26 come from it, and from 27 on each
                // is an x that lengthens the same header line, with no line end ever sent.
                const char goccia = c.mandati < kRisposta.size() ? kRisposta[c.mandati] : 'x';
                if (::send(c.fd, &goccia, 1, MSG_NOSIGNAL) == 1) ++c.mandati;
            }
        }
        for (const Cliente& c : clienti) ::close(c.fd);
    });
}

// Same order as in ServerCheTace: wake, join, close. The thread closes the clients itself as it
// leaves its loop.
ServerGocciolante::~ServerGocciolante() {
    const char fine = 0;
    if (::write(m_sveglia[1], &fine, 1) != 1) std::terminate();
    m_filo.join();
    for (const int fd : {m_ascolto, m_sveglia[0], m_sveglia[1]}) ::close(fd);
}

std::string ServerGocciolante::Indirizzo() const { return "127.0.0.1:" + std::to_string(m_porta); }

AttributiLavoro AttributiDelLavoro(int lavoro) {
    ipp_t* domanda = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[256];
    std::snprintf(uri, sizeof uri, "ipp://localhost/jobs/%d", lavoro);
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    AttributiLavoro attributi;
    ipp_t* risposta = cupsDoRequest(CUPS_HTTP_DEFAULT, domanda, "/");
    // With no reply the defaults stand: 0 copies and empty names.
    if (!risposta) return attributi;
    if (ipp_attribute_t* a = ippFindAttribute(risposta, "copies", IPP_TAG_INTEGER)) {
        // A reply that has a job-id but no copies means the job exists and counts as one copy,
        // which sets it apart from an unknown job, left at 0.
        attributi.copie = ippGetInteger(a, 0);
    } else if (ippFindAttribute(risposta, "job-id", IPP_TAG_INTEGER)) {
        attributi.copie = 1;  // a job that asked for none
    }
    if (ipp_attribute_t* a = ippFindAttribute(risposta, "collate", IPP_TAG_BOOLEAN)) {
        attributi.copieIntere = ippGetBoolean(a, 0) != 0;
    }
    if (ipp_attribute_t* a = ippFindAttribute(risposta, "job-name", IPP_TAG_NAME)) {
        attributi.nome = ippGetString(a, 0, nullptr);
    }
    if (ipp_attribute_t* a = ippFindAttribute(risposta, "job-printer-uri", IPP_TAG_URI)) {
        const std::string uri_coda = ippGetString(a, 0, nullptr);
        attributi.coda = uri_coda.substr(uri_coda.rfind('/') + 1);
    }
    ippDelete(risposta);
    return attributi;
}

// Takes the greatest id, so the order in which the server lists the jobs does not matter.
int UltimoLavoro() {
    cups_job_t* lavori = nullptr;
    const int n = cupsGetJobs(&lavori, kCodaDiProva, 0, CUPS_WHICHJOBS_ALL);
    int ultimo = 0;
    for (int i = 0; i < n; ++i) ultimo = std::max(ultimo, lavori[i].id);
    cupsFreeJobs(n, lavori);
    return ultimo;
}

namespace {
// Runs a CUPS command and turns a non-zero exit code into an exception with all its output, so a
// test stops when a fault could not be set up.
void Comando(const QString& programma, const QStringList& argomenti) {
    const Uscita uscita = Esegui(programma, argomenti);
    if (uscita.codice != 0) {
        throw std::runtime_error(programma.toStdString() + " " + argomenti.join(' ').toStdString() +
                                 ": " + uscita.testo + uscita.errori);
    }
}
}  // namespace

CodaCheRifiuta::CodaCheRifiuta() { Comando("cupsreject", {kCodaDiProva}); }
CodaCheRifiuta::~CodaCheRifiuta() {
    // An exception leaving a destructor would end the test process, so a failure to restore the
    // queue is swallowed.
    try {
        Comando("cupsaccept", {kCodaDiProva});
    } catch (...) {
    }
}

CodaInPausa::CodaInPausa() { Comando("cupsdisable", {kCodaDiProva}); }
CodaInPausa::~CodaInPausa() {
    try {
        // Cancelled before the queue is enabled, or the waiting jobs would start to print and land
        // in the folder during a later test.
        Comando("cancel", {"-a", kCodaDiProva});
        Comando("cupsenable", {kCodaDiProva});
    } catch (...) {
    }
}

}  // namespace schede::test
