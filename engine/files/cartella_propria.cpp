// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/files/cartella_propria.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

namespace schede {

namespace {

// Reaches a save folder through one open descriptor, creates the writer's files in it and clears
// up after writers that died. Apri must succeed before the other folder calls, since they work on
// m_fd. Blocca comes before RiprendiAvanzi, which sorts the leftover names into markers and the
// rest, replays the renames LeggiSegno finds in each marker, then deletes. AvanzoIn tells a
// leftover from a file in use by trying the same flock that CreaProprio takes. ScriviSegno and
// LeggiSegno must keep to one marker layout.
constexpr char kIntestazioneSegno[] = "schede-pronti 1";
constexpr int kTentativiNome = 16;

// Repeats a call that a signal interrupted; `chiamata` must report failure as a negative result
// with errno set.
int Ripeti(auto chiamata) {
    int esito;
    do {
        esito = chiamata();
    } while (esito < 0 && errno == EINTR);
    return esito;
}

}  // namespace

std::string NomeACaso(const char* suffisso) {
    unsigned char caso[8] = {};
    std::size_t presi = 0;
    while (presi < sizeof caso) {
        // getrandom may deliver fewer bytes than asked, so each round fills only what is left
        // after `presi`.
        const ssize_t n = ::getrandom(caso + presi, sizeof caso - presi, 0);
        if (n > 0)
            presi += std::size_t(n);
        else if (errno != EINTR)
            break;  // never seen on Linux ≥ 3.17; the O_EXCL still holds
    }
    constexpr char kCifre[] = "0123456789abcdef";
    std::string nome = kPrefissoProprio;
    for (const unsigned char c : caso) {
        // High half first: the byte 0xa7 becomes "a7", so 8 bytes give 16 digits.
        nome += kCifre[c >> 4];
        nome += kCifre[c & 0xf];
    }
    return nome + suffisso;
}

namespace {

bool DelloScrittore(const char* nome) {
    // The 1 taken off is the prefix's '\0', which would otherwise have to match too and rule out
    // every longer name.
    return std::strncmp(nome, kPrefissoProprio, sizeof kPrefissoProprio - 1) == 0;
}

bool FinisceCon(std::string_view nome, std::string_view suffisso) {
    // The length test must come first: for a shorter name the subtraction would wrap and substr
    // would throw.
    return nome.size() >= suffisso.size() && nome.substr(nome.size() - suffisso.size()) == suffisso;
}

// Opens first and checks the descriptor afterwards, so the answers concern the very file that gets
// locked. The link count is not tested here: a ".vecchio" made by linkat can share its file with
// the original name and must still be removable. The caller closes the descriptor, which also
// drops the lock.
int AvanzoIn(int cartella, const char* nome) {
    // Without O_NONBLOCK, opening a FIFO with no writer would hang here before S_ISREG could
    // reject it.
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

bool NomeSemplice(const std::string& nome) {
    return !nome.empty() && nome != "." && nome != ".." && nome.find('/') == std::string::npos;
}

// The renames a killed writer had begun, done as it would have: each new file still there
// takes its final name.
void FinisciRinomine(const std::vector<RinominaSegnata>& rinomine) {
    for (const RinominaSegnata& r : rinomine) {
        // Both names must stay inside r.cartella, so "", ".." or "a/b" skips the entry, and so
        // does a new name without the writer's prefix.
        if (!NomeSemplice(r.nuovo) || !NomeSemplice(r.finale) || !DelloScrittore(r.nuovo.c_str())) {
            continue;
        }
        CartellaPropria cartella;
        if (!cartella.Apri(r.cartella)) continue;
        const int fd = AvanzoIn(cartella.Fd(), r.nuovo.c_str());
        // A new file already renamed is no longer found under this name, so replaying a marker
        // twice does no harm.
        if (fd < 0) continue;
        if (FileProprio(fd)) {
            ::renameat(cartella.Fd(), r.nuovo.c_str(), cartella.Fd(), r.finale.c_str());
            ::fsync(cartella.Fd());
        }
        ::close(fd);
    }
}

}  // namespace

std::string LeggiTutto(int fd) {
    std::string dati;
    char blocco[4096];
    for (;;) {
        const ssize_t letti = ::read(fd, blocco, sizeof blocco);
        if (letti < 0 && errno == EINTR) continue;
        // The size is tested before appending, so the result can pass 1 MiB by at most one block
        // of 4096 bytes. A read error ends the loop like the end of the file, keeping what was
        // read.
        if (letti <= 0 || dati.size() > (1 << 20)) break;
        dati.append(blocco, std::size_t(letti));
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

// Leaves -1 behind, so the moved-from object's destructor does not close the descriptor now owned
// here.
CartellaPropria::CartellaPropria(CartellaPropria&& altra) noexcept
    : m_fd(std::exchange(altra.m_fd, -1)),
      m_percorso(std::move(altra.m_percorso)),
      m_disco(altra.m_disco),
      m_nodo(altra.m_nodo) {}

bool CartellaPropria::Apri(const std::string& percorso) {
    m_fd = Ripeti([&] { return ::open(percorso.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (m_fd < 0) return false;
    struct stat info;
    if (::fstat(m_fd, &info) != 0) return false;
    m_percorso = percorso;
    // Device and inode identify the folder whatever path led to it; Prepara compares them to open
    // and lock a folder only once per set.
    m_disco = info.st_dev;
    m_nodo = info.st_ino;
    return true;
}

bool CartellaPropria::Blocca(std::chrono::milliseconds attesa) {
    const auto fine = std::chrono::steady_clock::now() + attesa;
    for (;;) {
        // Tried before the clock is looked at, so even a wait of 0 makes one attempt.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL || errno == EBADF) {
            return true;  // no locks on this file system: go on alone rather than refuse
        }
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= fine) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void CartellaPropria::Sblocca() const { ::flock(m_fd, LOCK_UN); }

int CartellaPropria::CreaProprio(const char* suffisso, std::string& nome) const {
    for (int tentativo = 0; tentativo < kTentativiNome; ++tentativo) {
        nome = NomeACaso(suffisso);
        const int fd = Ripeti([&] {
            return ::openat(m_fd, nome.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0600);
        });
        // Only a name already taken is worth another draw; other errors go straight back to the
        // caller.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);  // new: nobody else can hold it
        return fd;
    }
    errno = EEXIST;
    return -1;
}

int CartellaPropria::ApriAvanzo(const std::string& nome) const {
    return AvanzoIn(m_fd, nome.c_str());
}

std::vector<std::string> CartellaPropria::NomiPropri(const char* suffisso) const {
    std::vector<std::string> nomi;
    // A fresh open has its own reading position, which a dup would share with m_fd, and closedir
    // can close it without touching the folder's lock.
    const int copia = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copia < 0) return nomi;
    DIR* elenco = ::fdopendir(copia);
    if (!elenco) {
        ::close(copia);
        return nomi;
    }
    while (const dirent* voce = ::readdir(elenco)) {
        if (DelloScrittore(voce->d_name) && FinisceCon(voce->d_name, suffisso)) {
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
    std::vector<std::string> segni, altri;
    while (const dirent* voce = ::readdir(elenco)) {
        if (!DelloScrittore(voce->d_name)) continue;
        std::string nome(voce->d_name);
        (FinisceCon(nome, ".pronti") ? segni : altri).push_back(std::move(nome));
    }
    ::closedir(elenco);

    // A half-done set first, then whatever else was left.
    for (const std::string& nome : segni) {
        const int fd = AvanzoIn(m_fd, nome.c_str());
        if (fd < 0) continue;
        // The marker is unlinked only after its renames, so a process killed in between leaves it
        // for the next one to replay.
        FinisciRinomine(LeggiSegno(LeggiTutto(fd)));
        ::unlinkat(m_fd, nome.c_str(), 0);
        ::close(fd);
    }
    // New files that the markers just renamed are still listed here, but AvanzoIn no longer finds
    // them and they are passed over.
    for (const std::string& nome : altri) {
        const int fd = AvanzoIn(m_fd, nome.c_str());
        if (fd < 0) continue;
        ::unlinkat(m_fd, nome.c_str(), 0);
        ::close(fd);
    }
    ::fsync(m_fd);
}

std::string ScriviSegno(const std::vector<RinominaSegnata>& rinomine) {
    std::string segno(kIntestazioneSegno, sizeof kIntestazioneSegno);  // with its '\0'
    for (const RinominaSegnata& r : rinomine) {
        for (const std::string* parte : {&r.cartella, &r.nuovo, &r.finale}) {
            segno += *parte;
            segno += '\0';
        }
    }
    return segno;
}

std::vector<RinominaSegnata> LeggiSegno(const std::string& segno) {
    // "header\0" + n × 3 parts each ended by '\0'; anything else is no marker.
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = segno.find('\0', inizio)) != std::string::npos;
         inizio = fine + 1) {
        parti.push_back(segno.substr(inizio, fine - inizio));
    }
    // Bytes after the last '\0' mean a cut-off marker. Two renames make 1 + 2 × 3 = 7 parts, and
    // (7 - 1) % 3 is 0; with 6 parts the remainder is 2 and nothing is replayed.
    if (inizio != segno.size() || parti.empty() || parti.front() != kIntestazioneSegno ||
        (parti.size() - 1) % 3 != 0) {
        return {};
    }
    std::vector<RinominaSegnata> rinomine;
    for (std::size_t i = 1; i + 2 < parti.size(); i += 3) {
        rinomine.push_back({parti[i], parti[i + 1], parti[i + 2]});
    }
    return rinomine;
}

}  // namespace schede
