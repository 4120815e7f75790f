// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/printing/supporto_stampa.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <stdexcept>

#include "engine/qt/caratteri.h"

namespace schede::test {

// Starts Qt for the printing tests, checks that CUPS points at the test queue, and lets one
// process at a time use it. Printed jobs are seen as files in a folder: LavoriArrivati takes a
// snapshot of their names, and AttendiLavoro, given that snapshot, waits for a name that is not in
// it, so the snapshot has to come before the printing. The remaining types set up a fault or
// another server in their constructor and undo it in their destructor, so their scope is how long
// the condition lasts.
void ApplicazioneQt() {
    // Qt allows one QApplication per process, so later calls end here.
    if (QApplication::instance()) return;
    // Qt reads the platform while the QApplication is built, so this has to come first. A value
    // already set, such as xcb, is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps referring to argc and argv after its constructor returns, so they are
    // static.
    static int argc = 1;
    static char nome[] = "test-stampa";
    static char* argv[] = {nome, nullptr};
    // Lives until the process ends: tearing Qt down in static destructors gains nothing.
    new QApplication(argc, argv);
    FissaSostituzioniCaratteri();
}

// An empty string means ready. The checks form one chain, so the first that fails gives the
// message, and the remedy is added once at the end.
std::string ServerDiProvaPronto() {
    const std::string rimedio =
        std::string(". Da root: tests/printing/prepara-cups.sh (avvia cupsd e prepara la coda ") +
        kCodaDiProva + "); i test la trovano con LPDEST=" + kCodaDiProva + ".";
    // Without a name CUPS gives the default destination, which LPDEST can choose.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        return std::string(
                   "Il server di stampa di prova non risponde o non ha una stampante "
                   "predefinita (") +
               cupsLastErrorString() + ")" + rimedio;
    }
    std::string errore;
    // An option that is absent reads as "", so the comparisons below never meet a null pointer.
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
    // The message has already copied dest->name, so the destination can go.
    cupsFreeDests(1, dest);
    return errore.empty() ? errore : errore + rimedio;
}

// The lock belongs to this opening of the file: a second instance, even in the same process, waits
// for the first.
UsoEsclusivo::UsoEsclusivo()
    : m_fd(::open("/tmp/schede-test-stampa.lock", O_CREAT | O_RDONLY, 0666)) {
    // Without LOCK_NB the call blocks until the holder lets go.
    if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0) {
        throw std::runtime_error("impossibile prendere /tmp/schede-test-stampa.lock");
    }
}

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

// Takes the first new job in name order, deletes its file and returns its bytes; nullopt when the
// time runs out.
std::optional<QByteArray> AttendiLavoro(const std::set<std::string>& prima,
                                        std::chrono::milliseconds attesa) {
    const auto fine = std::chrono::steady_clock::now() + attesa;
    // The test comes last, so the folder is searched once even with a wait of zero.
    do {
        for (const std::string& nome : LavoriArrivati()) {
            if (prima.count(nome)) continue;
            QFile file(QString(kCartellaLavori) + "/" + QString::fromStdString(nome));
            // A file that does not open is tried again on the next round.
            if (!file.open(QIODevice::ReadOnly)) continue;
            QByteArray documento = file.readAll();
            file.close();
            // Left in place, it would be found again by a later call with the same snapshot.
            file.remove();
            return documento;
        }
        QThread::msleep(20);
    } while (std::chrono::steady_clock::now() < fine);
    return std::nullopt;
}

// The 0 asks for everyone's jobs, not only this user's. A failed request gives -1, which reaches
// the caller.
int LavoriInCoda() {
    cups_job_t* lavori = nullptr;
    const int n = cupsGetJobs(&lavori, kCodaDiProva, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(n, lavori);
    return n;
}

ServerAltrove::ServerAltrove(const std::string& indirizzo) { cupsSetServer(indirizzo.c_str()); }
// A null server brings back the CUPS default, not a server set earlier by hand.
ServerAltrove::~ServerAltrove() { cupsSetServer(nullptr); }

ServerSenzaStampanti::ServerSenzaStampanti() : m_cartella("/tmp/schede-cups-XXXXXX") {
    if (!m_cartella.isValid()) throw std::runtime_error("impossibile creare la cartella di cupsd");
    const QString base = m_cartella.path();
    // QTemporaryDir opens the folder to its owner alone; 0755 lets processes of other users reach
    // what is inside.
    QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);
    for (const char* sotto : {"spool", "tmp", "cache", "state"}) QDir(base).mkdir(sotto);
    const auto scrivi = [&](const QString& nome, const QString& testo) {
        QFile file(base + "/" + nome);
        if (!file.open(QIODevice::WriteOnly) || file.write(testo.toUtf8()) < 0) {
            throw std::runtime_error("impossibile scrivere " + nome.toStdString());
        }
    };
    // The only Listen is a socket inside the folder, so no TCP port is shared with another cupsd.
    scrivi("cupsd.conf", QStringLiteral("Listen %1/cups.sock\nLogLevel warn\nBrowsing No\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n"
                                        "</Location>\n")
                             .arg(base));
    scrivi("cups-files.conf",
           QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                          "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/error_log\n"
                          "AccessLog %1/access_log\nPageLog %1/page_log\n")
               .arg(base));
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so the process held here is the server itself.
    m_cupsd.start(Programma("cupsd"),
                  {"-f", "-c", base + "/cupsd.conf", "-s", base + "/cups-files.conf"});
    if (!m_cupsd.waitForStarted(5000)) {
        throw std::runtime_error("impossibile avviare un secondo cupsd: " +
                                 m_cupsd.errorString().toStdString());
    }
    const QByteArray socket = QFile::encodeName(base + "/cups.sock");
    // A started process may not answer yet: up to 200 tries, 25 ms apart, make 5 s of pauses
    // besides the connection attempts.
    for (int i = 0; i < 200; ++i) {
        if (http_t* http = httpConnect2(socket.constData(), 0, nullptr, AF_UNSPEC,
                                        HTTP_ENCRYPTION_IF_REQUESTED, 1, 1000, nullptr)) {
            httpClose(http);
            return;
        }
        if (m_cupsd.state() == QProcess::NotRunning) break;
        QThread::msleep(25);
    }
    // A constructor that throws never reaches its destructor, so the process is ended here.
    m_cupsd.kill();
    m_cupsd.waitForFinished();
    throw std::runtime_error("il secondo cupsd (senza stampanti) non risponde: " +
                             m_cupsd.readAll().toStdString());
}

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
    // The port stays zero, so bind picks a free one and getsockname tells which.
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof indirizzo;
    // Bound and never listening: whoever connects is refused, and no one else can take it.
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) != 0) {
        throw std::runtime_error("impossibile riservare una porta di loopback");
    }
    m_porta = ntohs(indirizzo.sin_port);
}

IndirizzoMuto::~IndirizzoMuto() { ::close(m_fd); }

std::string IndirizzoMuto::Indirizzo() const { return "127.0.0.1:" + std::to_string(m_porta); }

namespace {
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
    // An exception leaving a destructor would end the program.
    try {
        Comando("cupsaccept", {kCodaDiProva});
    } catch (...) {
    }
}

CodaInPausa::CodaInPausa() { Comando("cupsdisable", {kCodaDiProva}); }
CodaInPausa::~CodaInPausa() {
    try {
        // Cancelled before the queue restarts, or the waiting jobs would be printed.
        Comando("cancel", {"-a", kCodaDiProva});
        Comando("cupsenable", {kCodaDiProva});
    } catch (...) {
    }
}

}  // namespace schede::test
