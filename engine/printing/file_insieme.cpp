// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/printing/file_insieme.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "engine/core/motivo_errore.h"
#include "engine/printing/cartella_propria.h"
#include "engine/printing/salvataggi_in_corso.h"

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

QByteArray Cartella(const QByteArray& percorso) {
    const qsizetype barra = percorso.lastIndexOf('/');
    if (barra < 0) return QByteArrayLiteral(".");
    return barra == 0 ? QByteArrayLiteral("/") : percorso.left(barra);
}

QByteArray NomeDi(const QByteArray& percorso) {
    return percorso.mid(percorso.lastIndexOf('/') + 1);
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

    static void Aggiungi(int cartella, const QByteArray& nome) {
        const int n = g_quantiDaTogliere.load();
        if (n >= kDaTogliereMassimi || nome.size() >= qsizetype(sizeof g_daTogliere[n].nome))
            return;
        g_daTogliere[n].cartella = cartella;
        std::memcpy(g_daTogliere[n].nome, nome.constData(), std::size_t(nome.size()) + 1);
        g_quantiDaTogliere.store(n + 1);
    }
    static void InizioRinomine() { g_inRinomina.store(true); }

  private:
    bool m_presi[std::size(kSegnali)] = {};
};

// ------------------------------------------------------------------ where each file goes

// A file of the set as the writer reaches it: its folder and its name in it. A link at the
// given name that the user made is followed, and its target replaced (the link stays).
struct Destinazione {
    std::size_t cartella = 0;  // index in the writer's folders
    QByteArray nome;
    QByteArray nuovo, vecchio;  // the writer's files beside it
    int fdNuovo = -1;
    bool esisteva = false;
    mode_t modo = 0;
};

// The absolute path of the folder `percorso` ends in, and the name there; a link at the end
// followed if it is the user's own. "" or an Italian reason; errno in `errore`.
QString Risolvi(const QByteArray& percorso, QByteArray& cartella, QByteArray& nome, int& errore) {
    QByteArray attuale = percorso;
    bool perCollegamento = false;
    for (int salto = 0; salto <= kCollegamentiMassimi; ++salto) {
        char* assoluta = ::realpath(Cartella(attuale).constData(), nullptr);
        if (!assoluta) {
            errore = errno;
            return QString::fromStdString(MotivoDiErrore(errore));
        }
        cartella = assoluta;
        ::free(assoluta);
        nome = NomeDi(attuale);
        if (nome.isEmpty() || nome == "." || nome == "..") {
            errore = EISDIR;
            return QString::fromStdString(MotivoDiErrore(errore));
        }
        const QByteArray pieno = (cartella == "/" ? QByteArray() : cartella) + '/' + nome;
        struct stat info;
        if (::lstat(pieno.constData(), &info) != 0) {
            if (errno == ENOENT && perCollegamento) {
                errore = 0;
                return QStringLiteral("è un collegamento a un file che non c'è (%1)")
                    .arg(QFile::decodeName(pieno));
            }
            return {};  // a new file
        }
        if (!S_ISLNK(info.st_mode)) return {};
        if (info.st_uid != ::geteuid()) {
            errore = 0;
            return QStringLiteral("è un collegamento di un altro utente: non viene seguito");
        }
        char destinazione[4096];
        const ssize_t n = ::readlink(pieno.constData(), destinazione, sizeof destinazione);
        struct stat ancora;
        if (n <= 0 || n >= ssize_t(sizeof destinazione) ||
            ::lstat(pieno.constData(), &ancora) != 0 || ancora.st_ino != info.st_ino ||
            ancora.st_dev != info.st_dev) {
            errore = n < 0 ? errno : 0;
            return n < 0 ? QString::fromStdString(MotivoDiErrore(errore))
                         : QStringLiteral("il collegamento è cambiato durante il salvataggio");
        }
        const QByteArray bersaglio(destinazione, n);
        attuale = bersaglio.startsWith('/') ? bersaglio : cartella + '/' + bersaglio;
        perCollegamento = true;
    }
    errore = ELOOP;
    return QString::fromStdString(MotivoDiErrore(errore));
}

// The creation mask, read without changing it (another thread may be creating a file).
mode_t Maschera() {
    QFile stato(QStringLiteral("/proc/self/status"));
    if (stato.open(QIODevice::ReadOnly)) {
        for (const QByteArray& riga : stato.readAll().split('\n')) {
            if (riga.startsWith("Umask:")) return riga.mid(6).trimmed().toUInt(nullptr, 8);
        }
    }
    return 022;
}

// ------------------------------------------------------------------ the writing

// The temporary file as the content's writer sees it: the writes are kept in a block and
// written out when it fills, and the first error stops them all and is kept for the message.
class UscitaSuFile final : public QIODevice {
  public:
    UscitaSuFile(int fd, std::size_t indice) : m_fd(fd), m_indice(indice) {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int Errore() const { return m_errore; }

    // Writes out what is kept; false on error.
    bool Svuota() {
        qsizetype fatto = 0;
        while (m_errore == 0 && fatto < m_attesa.size()) {
            const qsizetype resto = m_attesa.size() - fatto;
            const ssize_t scritti = Passo(PassoScrittura::Scrivi, m_indice, [&] {
                return int(::write(m_fd, m_attesa.constData() + fatto, std::size_t(resto)));
            });
            if (scritti < 0) {
                m_errore = errno;
            } else if (scritti == 0) {
                m_errore = ENOSPC;
            } else {
                fatto += scritti;
            }
        }
        m_attesa.clear();
        return m_errore == 0;
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dati, qint64 quanti) override {
        if (m_errore != 0) return -1;
        m_attesa.append(dati, quanti);
        if (m_attesa.size() >= kBlocco && !Svuota()) return -1;
        return quanti;
    }

  private:
    static constexpr qsizetype kBlocco = 1 << 16;
    int m_fd;
    std::size_t m_indice;
    int m_errore = 0;
    QByteArray m_attesa;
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
        if (FileNonScritto m = Prepara(); !m.motivo.isEmpty()) return m;
        const SegnaliDelSalvataggio segnali;
        const SalvataggioInCorso registrato(PercorsiCartelle());
        if (registrato.Cartella() >= 0) {
            SegnaliDelSalvataggio::Aggiungi(registrato.Cartella(), registrato.Nome());
        }
        // What a killed writer left is dealt with before anything is written; the lock is
        // then let go while the contents are made (that may take a while), and taken again
        // for the renames.
        if (FileNonScritto m = Blocca(); !m.motivo.isEmpty()) return m;
        for (const CartellaPropria& c : m_cartelle) c.Sblocca();
        for (std::size_t i = 0; i < m_file.size(); ++i) {
            QString perche;
            if (const int e = ScriviTemporaneo(i, perche); e != 0) return Annulla(Mancato(i, e));
            if (!perche.isEmpty()) return Annulla({i, Percorso(i), perche, 0});
        }
        if (FileNonScritto m = Blocca(); !m.motivo.isEmpty()) return Annulla(m);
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
                        QStringLiteral(
                            "un altro salvataggio in quella cartella è in corso: riprova tra poco"),
                        EWOULDBLOCK};
            }
            c.RiprendiAvanzi();
        }
        return {};
    }

    QString Percorso(std::size_t i) const { return QFile::decodeName(m_file[i].percorso); }
    FileNonScritto Mancato(std::size_t i, int errore) const {
        return {i, Percorso(i), QString::fromStdString(MotivoDiErrore(errore)), errore};
    }
    std::vector<QByteArray> PercorsiCartelle() const {
        std::vector<QByteArray> percorsi;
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
            QByteArray cartella;
            Destinazione d;
            int errore = 0;
            if (QString perche = Risolvi(m_file[i].percorso, cartella, d.nome, errore);
                !perche.isEmpty()) {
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
            if (massimo > 0 && d.nome.size() > massimo) return Mancato(i, ENAMETOOLONG);
            struct stat info;
            if (::fstatat(Fd(i, d), d.nome.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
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
    int ScriviTemporaneo(std::size_t i, QString& perche) {
        Destinazione& d = m_dest[i];
        const int fd = Passo(PassoScrittura::Crea, i,
                             [&] { return CartellaDi(i).CreaProprio(".nuovo", d.nuovo); });
        if (fd < 0) return errno;
        d.fdNuovo = fd;
        SegnaliDelSalvataggio::Aggiungi(Fd(i), d.nuovo);
        int errore = 0;
        {
            UscitaSuFile uscita(fd, i);
            perche = m_file[i].scrivi ? m_file[i].scrivi(uscita)
                                      : QStringLiteral("non c'è niente da scrivere");
            if (!uscita.Svuota()) errore = uscita.Errore();
        }
        if (errore == 0 && perche.isEmpty() &&
            Passo(PassoScrittura::Sincronizza, i, [&] { return ::fsync(fd); }) < 0) {
            errore = errno;
        }
        // Kept open (and locked) until the end, so that no other writer takes it for a leftover.
        if (errore == 0 && perche.isEmpty() &&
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
                const QByteArray nome = NomeACaso(".vecchio");
                if (::linkat(Fd(i), d.nome.constData(), Fd(i), nome.constData(), 0) == 0) {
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
        const int ingresso = ::openat(Fd(i), d.nome.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (ingresso < 0) return -1;
        QByteArray nome;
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
        while ((letti = ::read(ingresso, blocco, sizeof blocco)) > 0) copia.write(blocco, letti);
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
            QByteArray nome;
            const int fd = m_cartelle.front().CreaProprio(".pronti", nome);
            if (fd < 0) return -1;
            m_fdSegno = fd;
            m_segno = nome;
            SegnaliDelSalvataggio::Aggiungi(m_cartelle.front().Fd(), nome);
            std::vector<RinominaSegnata> rinomine;
            for (std::size_t i = 0; i < m_dest.size(); ++i) {
                rinomine.push_back({CartellaDi(i).Percorso(), m_dest[i].nuovo, m_dest[i].nome});
            }
            const QByteArray segno = ScriviSegno(rinomine);
            if (::write(fd, segno.constData(), std::size_t(segno.size())) != segno.size()) {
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
                    return ::renameat(Fd(i), m_dest[i].nuovo.constData(), Fd(i),
                                      m_dest[i].nome.constData());
                }) < 0) {
                const int e = errno;
                // The old files back in their place, the first put back first.
                for (std::size_t j = 0; j < i; ++j) {
                    const Destinazione& d = m_dest[j];
                    if (!d.vecchio.isEmpty()) {
                        ::renameat(Fd(j), d.vecchio.constData(), Fd(j), d.nome.constData());
                    } else {
                        ::unlinkat(Fd(j), d.nome.constData(), 0);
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
               ::fstatat(Fd(i), m_dest[i].nuovo.constData(), &nominato, AT_SYMLINK_NOFOLLOW) == 0 &&
               aperto.st_dev == nominato.st_dev && aperto.st_ino == nominato.st_ino;
    }

    static void Togli(int cartella, QByteArray& nome) {
        if (!nome.isEmpty()) ::unlinkat(cartella, nome.constData(), 0);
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
    QByteArray m_segno;
    int m_fdSegno = -1;
};

std::mutex g_unaAllaVolta;  // the signal handler's table is one

}  // namespace

FileDaScrivere FileCon(QByteArray percorso, QByteArray contenuto) {
    return {std::move(percorso), [contenuto = std::move(contenuto)](QIODevice& uscita) {
                if (contenuto.isEmpty())
                    return QStringLiteral("il contenuto non è stato preparato");
                uscita.write(contenuto);
                return QString();
            }};
}

void ImpostaGuastoDiProva(GuastoDiProva guasto) { g_guasto = std::move(guasto); }

FileNonScritto ScriviInsieme(const std::vector<FileDaScrivere>& file) {
    if (file.empty()) return {};
    const std::lock_guard<std::mutex> uno(g_unaAllaVolta);
    Scrittura scrittura(file);
    return scrittura.Esegui();
}

FileNonScritto ScriviInsieme(const std::vector<std::pair<QString, QByteArray>>& file) {
    std::vector<FileDaScrivere> daScrivere;
    for (const auto& [percorso, contenuto] : file) {
        daScrivere.push_back(FileCon(QFile::encodeName(percorso), contenuto));
    }
    return ScriviInsieme(daScrivere);
}

}  // namespace schede
