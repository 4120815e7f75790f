// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/printing/cartella_propria.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace schede {

namespace {

// Makes, lists and clears up the writer's own files in a folder, reached through an open
// descriptor. A file in use is told from a leftover by its lock: CreaProprio locks what it
// creates, and AvanzoIn turns down a file whose lock is held. A marker file lists renames about to
// be done, so that RiprendiAvanzi can finish them if their writer was killed. Apri must succeed
// before the folder's other operations, and the save calls RiprendiAvanzi after Blocca.
constexpr char kIntestazioneSegno[] = "schede-pronti 1";
constexpr int kTentativiNome = 16;

// Repeats a call that a signal interrupted; on any other failure errno is left for the caller.
int Ripeti(auto chiamata) {
    int esito;
    do {
        esito = chiamata();
    } while (esito < 0 && errno == EINTR);
    return esito;
}

}  // namespace

QByteArray NomeACaso(const char* suffisso) {
    unsigned char caso[8] = {};
    std::size_t presi = 0;
    while (presi < sizeof caso) {
        const ssize_t n = ::getrandom(caso + presi, sizeof caso - presi, 0);
        if (n > 0)
            presi += std::size_t(n);
        else if (errno != EINTR)
            break;  // never seen on Linux ≥ 3.17; the O_EXCL still holds
    }
    // The 8 bytes become 16 hex digits. The signal table in file_insieme.cpp only takes names
    // shorter than 64 bytes, so prefix and suffix must stay short.
    return QByteArray(kPrefissoProprio) +
           QByteArray(reinterpret_cast<const char*>(caso), sizeof caso).toHex() + suffisso;
}

namespace {

bool DelloScrittore(const char* nome) {
    return std::strncmp(nome, kPrefissoProprio, sizeof kPrefissoProprio - 1) == 0;
}

bool FinisceCon(const QByteArray& nome, const char* suffisso) { return nome.endsWith(suffisso); }

// Returns an open, locked descriptor that the caller must close, or -1. O_NONBLOCK keeps the open
// from waiting on a pipe that has no writer.
int AvanzoIn(int cartella, const char* nome) {
    const int fd = Ripeti(
        [&] { return ::openat(cartella, nome, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); });
    if (fd < 0) return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool NomeSemplice(const QByteArray& nome) {
    return !nome.isEmpty() && nome != "." && nome != ".." && !nome.contains('/');
}

// The renames a killed writer had begun, done as it would have: each new file still there
// takes its final name.
void FinisciRinomine(const std::vector<RinominaSegnata>& rinomine) {
    // A mark may describe renames only partly done, so each entry is tried on its own and one that
    // cannot be finished does not stop the rest.
    for (const RinominaSegnata& r : rinomine) {
        if (!NomeSemplice(r.nuovo) || !NomeSemplice(r.finale) ||
            !DelloScrittore(r.nuovo.constData())) {
            continue;
        }
        CartellaPropria cartella;
        if (!cartella.Apri(r.cartella)) continue;
        const int fd = AvanzoIn(cartella.Fd(), r.nuovo.constData());
        // Nothing to finish here, for instance because the rename was done before the writer died.
        if (fd < 0) continue;
        if (FileProprio(fd)) {
            ::renameat(cartella.Fd(), r.nuovo.constData(), cartella.Fd(), r.finale.constData());
            ::fsync(cartella.Fd());
        }
        ::close(fd);
    }
}

}  // namespace

QByteArray LeggiTutto(int fd) {
    QByteArray dati;
    char blocco[4096];
    for (;;) {
        const ssize_t letti = ::read(fd, blocco, sizeof blocco);
        if (letti < 0 && errno == EINTR) continue;
        // The size is checked before appending, so the result is at most 1 MiB plus one 4096-byte
        // block. A read error ends the loop like the end of the file.
        if (letti <= 0 || dati.size() > (1 << 20)) break;
        dati.append(blocco, letti);
    }
    return dati;
}

bool FileProprio(int fd) {
    struct stat info;
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
           info.st_nlink == 1;
}

CartellaPropria::~CartellaPropria() {
    if (m_fd >= 0) ::close(m_fd);
}

CartellaPropria::CartellaPropria(CartellaPropria&& altra) noexcept
    : m_fd(std::exchange(altra.m_fd, -1)),
      m_percorso(std::move(altra.m_percorso)),
      m_disco(altra.m_disco),
      m_nodo(altra.m_nodo) {}

bool CartellaPropria::Apri(const QByteArray& percorso) {
    m_fd = Ripeti([&] { return ::open(percorso.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (m_fd < 0) return false;
    struct stat info;
    if (::fstat(m_fd, &info) != 0) return false;
    m_percorso = percorso;
    // Device and inode tell whether two paths lead to the same folder; the save uses them to open
    // and lock it once.
    m_disco = info.st_dev;
    m_nodo = info.st_ino;
    return true;
}

// flock has no time limit, so the lock is tried every 50 ms until the wait is over; even a wait of
// zero gets one try.
bool CartellaPropria::Blocca(std::chrono::milliseconds attesa) {
    const auto fine = std::chrono::steady_clock::now() + attesa;
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL || errno == EBADF) {
            return true;  // no locks on this file system: go on alone rather than refuse
        }
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= fine) {
            // The last try may have ended with EINTR; the caller tells a busy folder from a real
            // failure by this value.
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void CartellaPropria::Sblocca() const { ::flock(m_fd, LOCK_UN); }

int CartellaPropria::CreaProprio(const char* suffisso, QByteArray& nome) const {
    for (int tentativo = 0; tentativo < kTentativiNome; ++tentativo) {
        nome = NomeACaso(suffisso);
        const int fd = Ripeti([&] {
            return ::openat(m_fd, nome.constData(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        });
        // Only a name already taken is worth another draw; other errors go back at once with their
        // errno.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);  // new: nobody else can hold it
        return fd;
    }
    errno = EEXIST;
    return -1;
}

int CartellaPropria::ApriAvanzo(const QByteArray& nome) const {
    return AvanzoIn(m_fd, nome.constData());
}

std::vector<QByteArray> CartellaPropria::NomiPropri(const char* suffisso) const {
    std::vector<QByteArray> nomi;
    // closedir closes the descriptor given to fdopendir, so m_fd itself cannot be used. Opening
    // "." anew, unlike dup, also gives a reading position of its own.
    const int copia = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copia < 0) return nomi;
    DIR* elenco = ::fdopendir(copia);
    if (!elenco) {
        ::close(copia);
        return nomi;
    }
    while (const dirent* voce = ::readdir(elenco)) {
        if (DelloScrittore(voce->d_name) && FinisceCon(QByteArray(voce->d_name), suffisso)) {
            nomi.emplace_back(voce->d_name);
        }
    }
    ::closedir(elenco);
    return nomi;
}

void CartellaPropria::RiprendiAvanzi() const {
    const int copia = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copia < 0) return;
    DIR* elenco = ::fdopendir(copia);
    if (!elenco) {
        ::close(copia);
        return;
    }
    // All names are gathered before any file is removed, so the folder does not change under
    // readdir.
    std::vector<QByteArray> segni, altri;
    while (const dirent* voce = ::readdir(elenco)) {
        if (!DelloScrittore(voce->d_name)) continue;
        const QByteArray nome(voce->d_name);
        (FinisceCon(nome, ".pronti") ? segni : altri).push_back(nome);
    }
    ::closedir(elenco);

    // A half-done set first, then whatever else was left.
    for (const QByteArray& nome : segni) {
        const int fd = AvanzoIn(m_fd, nome.constData());
        // A mark that is still locked belongs to a writer at work, which will do its own renames.
        if (fd < 0) continue;
        // The mark goes only after its renames, so if this run is killed too, the next can take
        // them up again. A malformed mark gives no renames and is just removed.
        FinisciRinomine(LeggiSegno(LeggiTutto(fd)));
        ::unlinkat(m_fd, nome.constData(), 0);
        ::close(fd);
    }
    // This must follow the marks: the new files they name are in this list too, and would be
    // deleted before taking their final names.
    for (const QByteArray& nome : altri) {
        const int fd = AvanzoIn(m_fd, nome.constData());
        if (fd < 0) continue;
        ::unlinkat(m_fd, nome.constData(), 0);
        ::close(fd);
    }
    ::fsync(m_fd);
}

QByteArray ScriviSegno(const std::vector<RinominaSegnata>& rinomine) {
    QByteArray segno(kIntestazioneSegno, sizeof kIntestazioneSegno);  // with its '\0'
    for (const RinominaSegnata& r : rinomine) {
        // A path cannot contain '\0', so it can end each part without any escaping.
        for (const QByteArray* parte : {&r.cartella, &r.nuovo, &r.finale}) {
            segno += *parte;
            segno += '\0';
        }
    }
    return segno;
}

std::vector<RinominaSegnata> LeggiSegno(const QByteArray& segno) {
    const QList<QByteArray> parti = segno.split('\0');
    if (parti.isEmpty() || parti.front() != kIntestazioneSegno) return {};
    // "header\0" + n × 3 parts "\0"-ended: split gives 1 + 3n + 1 (the empty last) parts.
    if (parti.size() < 2 || (parti.size() - 2) % 3 != 0 || !parti.back().isEmpty()) return {};
    std::vector<RinominaSegnata> rinomine;
    // One rename splits into 5 parts: header, folder, new name, final name and the empty last. i =
    // 1 takes the middle three, and i = 4 stops the loop.
    for (qsizetype i = 1; i + 2 < parti.size(); i += 3) {
        rinomine.push_back({parti[i], parti[i + 1], parti[i + 2]});
    }
    return rinomine;
}

}  // namespace schede
