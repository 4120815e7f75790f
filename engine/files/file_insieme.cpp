// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/files/file_insieme.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/motivo_errore.h"
#include "engine/files/cartella_propria.h"
#include "engine/files/salvataggi_in_corso.h"

namespace schede {

namespace {

// Long enough for another writer's renames, short enough for a person waiting on a click.
constexpr std::chrono::milliseconds kAttesaBlocco{3000};
constexpr int kCollegamentiMassimi = 40;

GuastoDiProva g_guasto;

// 0, or the error a test wants at this step.
int Guasto(PassoScrittura passo, std::size_t file) { return g_guasto ? g_guasto(passo, file) : 0; }

// A system call, or the fault a test put in its place; -1 with errno set on failure.
template <typename Chiamata>
int Passo(PassoScrittura passo, std::size_t file, Chiamata chiamata) {
    if (const int e = Guasto(passo, file); e != 0) {
        errno = e;
        return -1;
    }
    int esito;
    do {
        esito = chiamata();
    } while (esito < 0 && errno == EINTR);
    return esito;
}

std::string Cartella(const std::string& percorso) {
    const std::size_t barra = percorso.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : percorso.substr(0, barra);
}

std::string NomeDi(const std::string& percorso) {
    const std::size_t barra = percorso.rfind('/');
    return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

// ------------------------------------------------------------------ signals during a save

// SIGINT, SIGTERM and SIGHUP while the files are written remove the writer's files and then
// end the program as they would have; during the renames they wait for them to end. The
// handler reads only this table, filled before each file is made.
constexpr int kSegnali[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kDaTogliereMassimi = 16;

struct DaTogliere {
    int cartella;
    char nome[64];
};
DaTogliere g_daTogliere[kDaTogliereMassimi];
std::atomic<int> g_quantiDaTogliere{0};
std::atomic<bool> g_inRinomina{false};
std::atomic<int> g_segnaleRimandato{0};
struct sigaction g_precedenti[std::size(kSegnali)];

void AlSegnale(int segnale) {
    if (g_inRinomina.load()) {
        g_segnaleRimandato.store(segnale);
        return;
    }
    const int quanti = g_quantiDaTogliere.load();
    for (int i = 0; i < quanti; ++i) ::unlinkat(g_daTogliere[i].cartella, g_daTogliere[i].nome, 0);
    g_quantiDaTogliere.store(0);
    for (std::size_t i = 0; i < std::size(kSegnali); ++i) {
        if (kSegnali[i] == segnale) ::sigaction(segnale, &g_precedenti[i], nullptr);
    }
    ::raise(segnale);  // delivered, as before the save, once this handler returns
}

class SegnaliDelSalvataggio {
  public:
    SegnaliDelSalvataggio() {
        g_quantiDaTogliere.store(0);
        g_segnaleRimandato.store(0);
        for (std::size_t i = 0; i < std::size(kSegnali); ++i) {
            struct sigaction azione {};
            azione.sa_handler = AlSegnale;
            sigemptyset(&azione.sa_mask);
            for (const int s : kSegnali) sigaddset(&azione.sa_mask, s);
            ::sigaction(kSegnali[i], nullptr, &g_precedenti[i]);
            // A signal the program ignores stays ignored.
            m_presi[i] = g_precedenti[i].sa_handler != SIG_IGN;
            if (m_presi[i]) ::sigaction(kSegnali[i], &azione, nullptr);
        }
    }
    ~SegnaliDelSalvataggio() {
        g_quantiDaTogliere.store(0);
        g_inRinomina.store(false);
        for (std::size_t i = 0; i < std::size(kSegnali); ++i) {
            if (m_presi[i]) ::sigaction(kSegnali[i], &g_precedenti[i], nullptr);
        }
        if (const int s = g_segnaleRimandato.exchange(0); s != 0) ::raise(s);
    }
    SegnaliDelSalvataggio(const SegnaliDelSalvataggio&) = delete;
    SegnaliDelSalvataggio& operator=(const SegnaliDelSalvataggio&) = delete;

    static void Aggiungi(int cartella, const std::string& nome) {
        const int n = g_quantiDaTogliere.load();
        if (n >= kDaTogliereMassimi || nome.size() >= sizeof g_daTogliere[n].nome) return;
        g_daTogliere[n].cartella = cartella;
        std::memcpy(g_daTogliere[n].nome, nome.c_str(), nome.size() + 1);
        g_quantiDaTogliere.store(n + 1);
    }
    static void InizioRinomine() { g_inRinomina.store(true); }

    // Holds the signals back while a file is made and put in the table, so that none comes
    // between the two and leaves the file behind; one held back arrives when this ends.
    class Trattenuti {
      public:
        Trattenuti() {
            sigset_t segnali;
            sigemptyset(&segnali);
            for (const int s : kSegnali) sigaddset(&segnali, s);
            ::pthread_sigmask(SIG_BLOCK, &segnali, &m_prima);
        }
        ~Trattenuti() { ::pthread_sigmask(SIG_SETMASK, &m_prima, nullptr); }
        Trattenuti(const Trattenuti&) = delete;
        Trattenuti& operator=(const Trattenuti&) = delete;

      private:
        sigset_t m_prima{};
    };

  private:
    bool m_presi[std::size(kSegnali)] = {};
};

// ------------------------------------------------------------------ where each file goes

// A file of the set as the writer reaches it: its folder and its name in it. A link at the
// given name that the user made is followed, and its target replaced (the link stays).
struct Destinazione {
    std::size_t cartella = 0;  // index in the writer's folders
    std::string nome;
    std::string nuovo, vecchio;  // the writer's files beside it
    int fdNuovo = -1;
    bool esisteva = false;
    mode_t modo = 0;
};

// The absolute path of the folder `percorso` ends in, and the name there; a link at the end
// followed if it is the user's own. "" or an Italian reason; errno in `errore`.
std::string Risolvi(const std::string& percorso, std::string& cartella, std::string& nome,
                    int& errore) {
    std::string attuale = percorso;
    bool perCollegamento = false;
    for (int salto = 0; salto <= kCollegamentiMassimi; ++salto) {
        char* assoluta = ::realpath(Cartella(attuale).c_str(), nullptr);
        if (!assoluta) {
            errore = errno;
            return MotivoDiErrore(errore);
        }
        cartella = assoluta;
        ::free(assoluta);
        nome = NomeDi(attuale);
        if (nome.empty() || nome == "." || nome == "..") {
            errore = EISDIR;
            return MotivoDiErrore(errore);
        }
        const std::string pieno = (cartella == "/" ? std::string() : cartella) + '/' + nome;
        struct stat info;
        if (::lstat(pieno.c_str(), &info) != 0) {
            if (errno == ENOENT && perCollegamento) {
                errore = 0;
                return "è un collegamento a un file che non c'è (" + pieno + ")";
            }
            return {};  // a new file
        }
        if (!S_ISLNK(info.st_mode)) return {};
        if (info.st_uid != ::geteuid()) {
            errore = 0;
            return "è un collegamento di un altro utente: non viene seguito";
        }
        char destinazione[4096];
        const ssize_t n = ::readlink(pieno.c_str(), destinazione, sizeof destinazione);
        struct stat ancora;
        if (n <= 0 || n >= ssize_t(sizeof destinazione) || ::lstat(pieno.c_str(), &ancora) != 0 ||
            ancora.st_ino != info.st_ino || ancora.st_dev != info.st_dev) {
            errore = n < 0 ? errno : 0;
            return n < 0 ? MotivoDiErrore(errore)
                         : "il collegamento è cambiato durante il salvataggio";
        }
        const std::string bersaglio(destinazione, std::size_t(n));
        attuale = bersaglio.front() == '/' ? bersaglio : (cartella + '/').append(bersaglio);
        perCollegamento = true;
    }
    errore = ELOOP;
    return MotivoDiErrore(errore);
}

// The creation mask, read without changing it (another thread may be creating a file).
mode_t Maschera() {
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 022;
    const std::string stato = LeggiTutto(fd);
    ::close(fd);
    const std::size_t riga = stato.find("\nUmask:");
    if (riga == std::string::npos) return 022;
    return mode_t(std::strtoul(stato.c_str() + riga + 7, nullptr, 8));
}

// ------------------------------------------------------------------ the writing

// The temporary file as the content's writer sees it: the writes are kept in a block and
// written out when it fills, and the first error stops them all and is kept for the message.
class UscitaSuFile final : public UscitaFile {
  public:
    UscitaSuFile(int fd, std::size_t indice) : m_fd(fd), m_indice(indice) {}
    int Errore() const { return m_errore; }

    // Writes out what is kept; false on error.
    bool Svuota() {
        std::size_t fatto = 0;
        while (m_errore == 0 && fatto < m_attesa.size()) {
            const std::size_t resto = m_attesa.size() - fatto;
            const int scritti = Passo(PassoScrittura::Scrivi, m_indice, [&] {
                return int(::write(m_fd, m_attesa.data() + fatto, resto));
            });
            if (scritti < 0) {
                m_errore = errno;
            } else if (scritti == 0) {
                m_errore = ENOSPC;
            } else {
                fatto += std::size_t(scritti);
            }
        }
        m_attesa.clear();
        return m_errore == 0;
    }

    void Scrivi(std::string_view dati) override {
        if (m_errore != 0) return;
        m_attesa.append(dati);
        if (m_attesa.size() >= kBlocco) Svuota();
    }

  private:
    static constexpr std::size_t kBlocco = 1 << 16;
    int m_fd;
    std::size_t m_indice;
    int m_errore = 0;
    std::string m_attesa;
};

// One run of the writer: its folders, its files, and what it must undo.
class Scrittura {
  public:
    explicit Scrittura(const std::vector<FileDaScrivere>& file) : m_file(file) {}
    ~Scrittura() {
        for (Destinazione& d : m_dest) {
            if (d.fdNuovo >= 0) ::close(d.fdNuovo);
        }
        if (m_fdSegno >= 0) ::close(m_fdSegno);
    }
    Scrittura(const Scrittura&) = delete;
    Scrittura& operator=(const Scrittura&) = delete;

    FileNonScritto Esegui() {
        if (FileNonScritto m = Prepara(); !m.motivo.empty()) return m;
        const SegnaliDelSalvataggio segnali;
        std::optional<SegnaliDelSalvataggio::Trattenuti> trattenuti(std::in_place);
        const SalvataggioInCorso registrato(PercorsiCartelle());
        if (registrato.Cartella() >= 0) {
            SegnaliDelSalvataggio::Aggiungi(registrato.Cartella(), registrato.Nome());
        }
        trattenuti.reset();
        // What a killed writer left is dealt with before anything is written, and the
        // temporaries are made while the folders are held: whoever cleans up holds them too, so
        // it never finds one made but not yet locked. The lock is then let go while the contents
        // are made (that may take a while), and taken again for the renames.
        if (FileNonScritto m = Blocca(); !m.motivo.empty()) return m;
        for (std::size_t i = 0; i < m_file.size(); ++i) {
            if (CreaTemporaneo(i) < 0) {
                const int e = errno;
                for (const CartellaPropria& c : m_cartelle) c.Sblocca();
                return Annulla(Mancato(i, e));
            }
        }
        for (const CartellaPropria& c : m_cartelle) c.Sblocca();
        for (std::size_t i = 0; i < m_file.size(); ++i) {
            std::string perche;
            if (const int e = ScriviTemporaneo(i, perche); e != 0) return Annulla(Mancato(i, e));
            if (!perche.empty()) return Annulla({i, Percorso(i), perche, 0});
        }
        if (FileNonScritto m = Blocca(); !m.motivo.empty()) return Annulla(m);
        SegnaliDelSalvataggio::InizioRinomine();
        return Rinomina();
    }

  private:
    // Every folder's lock, and what killed writers left there dealt with.
    FileNonScritto Blocca() {
        for (CartellaPropria& c : m_cartelle) {
            if (Passo(PassoScrittura::Blocco, 0, [&] { return c.Blocca(kAttesaBlocco) ? 0 : -1; }) <
                0) {
                if (errno != EWOULDBLOCK) return Mancato(0, errno);
                return {0, Percorso(0),
                        "un altro salvataggio in quella cartella è in corso: riprova tra poco",
                        EWOULDBLOCK};
            }
            c.RiprendiAvanzi();
        }
        return {};
    }

    const std::string& Percorso(std::size_t i) const { return m_file[i].percorso; }
    FileNonScritto Mancato(std::size_t i, int errore) const {
        return {i, Percorso(i), MotivoDiErrore(errore), errore};
    }
    std::vector<std::string> PercorsiCartelle() const {
        std::vector<std::string> percorsi;
        for (const CartellaPropria& c : m_cartelle) percorsi.push_back(c.Percorso());
        return percorsi;
    }
    const CartellaPropria& CartellaDi(std::size_t i) const {
        return m_cartelle[m_dest[i].cartella];
    }
    int Fd(std::size_t i) const { return CartellaDi(i).Fd(); }

    // Every name settled and every folder open before anything is written.
    FileNonScritto Prepara() {
        const mode_t maschera = Maschera();
        for (std::size_t i = 0; i < m_file.size(); ++i) {
            std::string cartella;
            Destinazione d;
            int errore = 0;
            if (std::string perche = Risolvi(m_file[i].percorso, cartella, d.nome, errore);
                !perche.empty()) {
                return {i, Percorso(i), perche, errore};
            }
            CartellaPropria aperta;
            if (!aperta.Apri(cartella)) return Mancato(i, errno);
            const auto uguale = std::find_if(m_cartelle.begin(), m_cartelle.end(), [&](auto& c) {
                return c.Disco() == aperta.Disco() && c.Nodo() == aperta.Nodo();
            });
            d.cartella = std::size_t(uguale - m_cartelle.begin());
            if (uguale == m_cartelle.end()) m_cartelle.push_back(std::move(aperta));

            const long massimo = ::fpathconf(Fd(i, d), _PC_NAME_MAX);
            if (massimo > 0 && d.nome.size() > std::size_t(massimo)) {
                return Mancato(i, ENAMETOOLONG);
            }
            struct stat info;
            if (::fstatat(Fd(i, d), d.nome.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
                if (S_ISDIR(info.st_mode)) return Mancato(i, EISDIR);
                d.esisteva = true;
                // The old file's permissions, but never set-user, set-group or sticky.
                d.modo = info.st_mode & 0777;
            } else {
                d.modo = 0666 & ~maschera;
            }
            m_dest.push_back(std::move(d));
        }
        // The folders' locks in one order, whatever the set's.
        std::vector<std::size_t> ordine(m_cartelle.size());
        for (std::size_t k = 0; k < ordine.size(); ++k) ordine[k] = k;
        std::sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
            return std::pair(m_cartelle[a].Disco(), m_cartelle[a].Nodo()) <
                   std::pair(m_cartelle[b].Disco(), m_cartelle[b].Nodo());
        });
        std::vector<CartellaPropria> ordinate;
        std::vector<std::size_t> posto(ordine.size());
        for (std::size_t k = 0; k < ordine.size(); ++k) {
            posto[ordine[k]] = k;
            ordinate.push_back(std::move(m_cartelle[ordine[k]]));
        }
        m_cartelle = std::move(ordinate);
        for (Destinazione& d : m_dest) d.cartella = posto[d.cartella];
        return {};
    }
    int Fd(std::size_t, const Destinazione& d) const { return m_cartelle[d.cartella].Fd(); }

    // The content into its temporary file, written out and synced; 0 or an errno, or a reason
    // from the content's writer in `perche`.
    // The temporary file, empty, open and locked; -1 with errno.
    int CreaTemporaneo(std::size_t i) {
        Destinazione& d = m_dest[i];
        const SegnaliDelSalvataggio::Trattenuti trattenuti;
        const int fd = Passo(PassoScrittura::Crea, i,
                             [&] { return CartellaDi(i).CreaProprio(".nuovo", d.nuovo); });
        if (fd < 0) return -1;
        d.fdNuovo = fd;
        SegnaliDelSalvataggio::Aggiungi(Fd(i), d.nuovo);
        return 0;
    }

    int ScriviTemporaneo(std::size_t i, std::string& perche) {
        const Destinazione& d = m_dest[i];
        const int fd = d.fdNuovo;
        int errore = 0;
        {
            UscitaSuFile uscita(fd, i);
            perche = m_file[i].scrivi ? m_file[i].scrivi(uscita) : "non c'è niente da scrivere";
            if (!uscita.Svuota()) errore = uscita.Errore();
        }
        if (errore == 0 && perche.empty() &&
            Passo(PassoScrittura::Sincronizza, i, [&] { return ::fsync(fd); }) < 0) {
            errore = errno;
        }
        // Kept open (and locked) until the end, so that no other writer takes it for a leftover.
        if (errore == 0 && perche.empty() &&
            Passo(PassoScrittura::Chiudi, i, [&] { return ::fchmod(fd, d.modo); }) < 0) {
            errore = errno;
        }
        return errore;
    }

    // The old file, kept aside under another name until the renames are done. linkat never
    // replaces nor follows: a name planted in the meantime is only tried again.
    int Riserva(std::size_t i) {
        Destinazione& d = m_dest[i];
        return Passo(PassoScrittura::Riserva, i, [&] {
            for (int tentativo = 0; tentativo < 16; ++tentativo) {
                const std::string nome = NomeACaso(".vecchio");
                if (::linkat(Fd(i), d.nome.c_str(), Fd(i), nome.c_str(), 0) == 0) {
                    d.vecchio = nome;
                    SegnaliDelSalvataggio::Aggiungi(Fd(i), nome);
                    return 0;
                }
                if (errno == EEXIST) continue;
                if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV) {
                    return -1;
                }
                return Copia(i);
            }
            errno = EEXIST;
            return -1;
        });
    }

    // A file system without hard links keeps the old file aside as a copy.
    int Copia(std::size_t i) {
        Destinazione& d = m_dest[i];
        const int ingresso = ::openat(Fd(i), d.nome.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (ingresso < 0) return -1;
        std::string nome;
        const int uscita = CartellaDi(i).CreaProprio(".vecchio", nome);
        if (uscita < 0) {
            const int e = errno;
            ::close(ingresso);
            errno = e;
            return -1;
        }
        d.vecchio = nome;
        SegnaliDelSalvataggio::Aggiungi(Fd(i), nome);
        UscitaSuFile copia(uscita, i);
        char blocco[1 << 14];
        ssize_t letti;
        while ((letti = ::read(ingresso, blocco, sizeof blocco)) > 0) {
            copia.Scrivi({blocco, std::size_t(letti)});
        }
        const int esito = (letti < 0 || !copia.Svuota()) ? -1 : 0;
        const int e = letti < 0 ? errno : copia.Errore();
        ::close(ingresso);
        ::fchmod(uscita, m_dest[i].modo);
        if (::close(uscita) < 0 && esito == 0) return -1;
        errno = e;
        return esito;
    }

    // Marks the set as ready: a writer killed from here on has its renames finished by the next.
    int Segna() {
        return Passo(PassoScrittura::Segna, 0, [&] {
            std::string nome;
            const int fd = m_cartelle.front().CreaProprio(".pronti", nome);
            if (fd < 0) return -1;
            m_fdSegno = fd;
            m_segno = nome;
            SegnaliDelSalvataggio::Aggiungi(m_cartelle.front().Fd(), nome);
            std::vector<RinominaSegnata> rinomine;
            for (std::size_t i = 0; i < m_dest.size(); ++i) {
                rinomine.push_back({CartellaDi(i).Percorso(), m_dest[i].nuovo, m_dest[i].nome});
            }
            const std::string segno = ScriviSegno(rinomine);
            if (::write(fd, segno.data(), segno.size()) != ssize_t(segno.size())) {
                if (errno == 0) errno = ENOSPC;
                return -1;
            }
            if (::fsync(fd) < 0) return -1;
            return SincronizzaCartella(m_cartelle.front().Fd());
        });
    }

    // fsync of a folder, for the renames in it to last; a file system that cannot is no fault.
    static int SincronizzaCartella(int fd) {
        const int esito = ::fsync(fd);
        return esito < 0 && (errno == EINVAL || errno == EROFS) ? 0 : esito;
    }
    void SincronizzaCartelle() {
        for (const CartellaPropria& c : m_cartelle) SincronizzaCartella(c.Fd());
    }

    FileNonScritto Rinomina() {
        for (std::size_t i = 0; i < m_dest.size(); ++i) {
            if (!m_dest[i].esisteva) continue;
            if (Riserva(i) < 0) return Annulla(Mancato(i, errno));
        }
        if (Segna() < 0) return Annulla(Mancato(0, errno));
        for (std::size_t i = 0; i < m_dest.size(); ++i) {
            if (Passo(PassoScrittura::Rinomina, i, [&] {
                    // In a folder anyone may write into, the name must still be this file.
                    if (!AncoraNostro(i)) {
                        errno = EEXIST;
                        return -1;
                    }
                    return ::renameat(Fd(i), m_dest[i].nuovo.c_str(), Fd(i),
                                      m_dest[i].nome.c_str());
                }) < 0) {
                const int e = errno;
                // The old files back in their place, the first put back first.
                for (std::size_t j = 0; j < i; ++j) {
                    const Destinazione& d = m_dest[j];
                    if (!d.vecchio.empty()) {
                        ::renameat(Fd(j), d.vecchio.c_str(), Fd(j), d.nome.c_str());
                    } else {
                        ::unlinkat(Fd(j), d.nome.c_str(), 0);
                    }
                }
                SincronizzaCartelle();
                return Annulla(Mancato(i, e));
            }
            m_dest[i].nuovo.clear();
            Guasto(PassoScrittura::Rinominato, i);
        }
        SincronizzaCartelle();
        Togli(m_cartelle.front().Fd(), m_segno);
        for (std::size_t i = 0; i < m_dest.size(); ++i) Togli(Fd(i), m_dest[i].vecchio);
        return {};
    }

    bool AncoraNostro(std::size_t i) const {
        struct stat aperto, nominato;
        return ::fstat(m_dest[i].fdNuovo, &aperto) == 0 &&
               ::fstatat(Fd(i), m_dest[i].nuovo.c_str(), &nominato, AT_SYMLINK_NOFOLLOW) == 0 &&
               aperto.st_dev == nominato.st_dev && aperto.st_ino == nominato.st_ino;
    }

    static void Togli(int cartella, std::string& nome) {
        if (!nome.empty()) ::unlinkat(cartella, nome.c_str(), 0);
        nome.clear();
    }

    FileNonScritto Annulla(FileNonScritto mancato) {
        for (std::size_t i = 0; i < m_dest.size(); ++i) {
            Togli(Fd(i), m_dest[i].nuovo);
            Togli(Fd(i), m_dest[i].vecchio);
        }
        if (!m_cartelle.empty()) Togli(m_cartelle.front().Fd(), m_segno);
        return mancato;
    }

    const std::vector<FileDaScrivere>& m_file;
    std::vector<CartellaPropria> m_cartelle;
    std::vector<Destinazione> m_dest;
    std::string m_segno;
    int m_fdSegno = -1;
};

std::mutex g_unaAllaVolta;  // the signal handler's table is one

}  // namespace

FileDaScrivere FileCon(std::string percorso, std::string contenuto) {
    return {std::move(percorso),
            [contenuto = std::move(contenuto)](UscitaFile& uscita) -> std::string {
                if (contenuto.empty()) return "il contenuto non è stato preparato";
                uscita.Scrivi(contenuto);
                return {};
            }};
}

void ImpostaGuastoDiProva(GuastoDiProva guasto) { g_guasto = std::move(guasto); }

FileNonScritto ScriviInsieme(const std::vector<FileDaScrivere>& file) {
    if (file.empty()) return {};
    const std::lock_guard<std::mutex> uno(g_unaAllaVolta);
    Scrittura scrittura(file);
    return scrittura.Esegui();
}

FileNonScritto ScriviInsieme(const std::vector<std::pair<std::string, std::string>>& file) {
    std::vector<FileDaScrivere> daScrivere;
    for (const auto& [percorso, contenuto] : file)
        daScrivere.push_back(FileCon(percorso, contenuto));
    return ScriviInsieme(daScrivere);
}

FileNonScritto ScriviIntero(std::string percorso, std::string contenuto) {
    return ScriviInsieme({FileCon(std::move(percorso), std::move(contenuto))});
}

}  // namespace schede
