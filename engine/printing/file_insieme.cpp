// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/printing/file_insieme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QIODevice>
#include <cerrno>

#include "engine/core/motivo_errore.h"

namespace schede {

namespace {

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

QByteArray Accanto(const QByteArray& percorso, const QByteArray& nome) {
    return Cartella(percorso) + '/' + nome;
}

// The writer's own files are named after the set, short (a final name may already be as long
// as the disk allows) and the same from run to run, so that a later run finds what a killed
// one left.
QByteArray Radice(const std::vector<FileDaScrivere>& file) {
    QCryptographicHash impronta(QCryptographicHash::Sha1);
    for (const FileDaScrivere& f : file) {
        impronta.addData(NomeDi(f.percorso));
        impronta.addData(QByteArrayView("\0", 1));
    }
    return QByteArrayLiteral(".schede-") + impronta.result().toHex().left(16);
}

struct NomiDelWriter {
    QByteArray blocco, pronti;
    std::vector<QByteArray> nuovi, vecchi;
};

NomiDelWriter Nomi(const std::vector<FileDaScrivere>& file) {
    const QByteArray radice = Radice(file);
    NomiDelWriter nomi{Accanto(file[0].percorso, radice + ".blocco"),
                       Accanto(file[0].percorso, radice + ".pronti"),
                       {},
                       {}};
    for (std::size_t i = 0; i < file.size(); ++i) {
        const QByteArray n = radice + '-' + QByteArray::number(qulonglong(i));
        nomi.nuovi.push_back(Accanto(file[i].percorso, n + ".nuovo"));
        nomi.vecchi.push_back(Accanto(file[i].percorso, n + ".vecchio"));
    }
    return nomi;
}

bool Esiste(const QByteArray& percorso) {
    struct stat info;
    return ::lstat(percorso.constData(), &info) == 0;
}

// fsync of a folder, for the renames in it to last; a file system that cannot is no fault.
int SincronizzaCartella(const QByteArray& cartella) {
    const int fd = ::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int esito = ::fsync(fd);
    if (esito < 0 && (errno == EINVAL || errno == EROFS)) esito = 0;
    const int e = errno;
    ::close(fd);
    errno = e;
    return esito;
}

void SincronizzaCartelle(const std::vector<FileDaScrivere>& file) {
    QByteArray fatta;
    for (const FileDaScrivere& f : file) {
        const QByteArray cartella = Cartella(f.percorso);
        if (cartella == fatta) continue;
        SincronizzaCartella(cartella);
        fatta = cartella;
    }
}

// The lock on the set, on a file beside it that the holder removes when done. A writer that
// opened the file before it was removed sees that it holds a lock on a name no longer there,
// and tries again.
class Blocco {
  public:
    Blocco() = default;
    Blocco(const Blocco&) = delete;
    Blocco& operator=(const Blocco&) = delete;
    ~Blocco() {
        if (m_fd < 0) return;
        ::unlink(m_percorso.constData());
        ::close(m_fd);
    }

    bool Prendi(const QByteArray& percorso) {
        m_percorso = percorso;
        for (;;) {
            const int fd = Passo(PassoScrittura::Blocco, 0, [&] {
                return ::open(percorso.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            });
            if (fd < 0) return false;
            if (Passo(PassoScrittura::Blocco, 0, [&] { return ::flock(fd, LOCK_EX); }) < 0) {
                // A file system without locks: go on alone rather than refuse to save.
                if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) {
                    m_fd = fd;
                    return true;
                }
                const int e = errno;
                ::close(fd);
                errno = e;
                return false;
            }
            struct stat tenuto, nominato;
            if (::fstat(fd, &tenuto) == 0 && ::stat(percorso.constData(), &nominato) == 0 &&
                tenuto.st_dev == nominato.st_dev && tenuto.st_ino == nominato.st_ino) {
                m_fd = fd;
                return true;
            }
            ::close(fd);
        }
    }

  private:
    int m_fd = -1;
    QByteArray m_percorso;
};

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

FileNonScritto Mancato(const std::vector<FileDaScrivere>& file, std::size_t i, int errore) {
    return {i, QFile::decodeName(file[i].percorso), QString::fromStdString(MotivoDiErrore(errore)),
            errore};
}

void Togli(const QByteArray& percorso) { ::unlink(percorso.constData()); }

// What a killed writer of the same set left: renames it had started are finished (every new
// file was whole and synced before the first), anything else is removed.
void Riprendi(const std::vector<FileDaScrivere>& file, const NomiDelWriter& nomi) {
    if (Esiste(nomi.pronti)) {
        for (std::size_t i = 0; i < file.size(); ++i) {
            if (Esiste(nomi.nuovi[i])) {
                ::rename(nomi.nuovi[i].constData(), file[i].percorso.constData());
            }
        }
        SincronizzaCartelle(file);
        Togli(nomi.pronti);
    }
    for (std::size_t i = 0; i < file.size(); ++i) {
        Togli(nomi.nuovi[i]);
        Togli(nomi.vecchi[i]);
    }
}

// Copies `da` into `a` (a file system without hard links keeps the old file aside this way).
int Copia(const QByteArray& da, const QByteArray& a, std::size_t i) {
    const int ingresso = ::open(da.constData(), O_RDONLY | O_CLOEXEC);
    if (ingresso < 0) return -1;
    const int uscita = ::open(a.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (uscita < 0) {
        const int e = errno;
        ::close(ingresso);
        errno = e;
        return -1;
    }
    UscitaSuFile copia(uscita, i);
    char blocco[1 << 14];
    ssize_t letti;
    while ((letti = ::read(ingresso, blocco, sizeof blocco)) > 0) copia.write(blocco, letti);
    int esito = (letti < 0 || !copia.Svuota()) ? -1 : 0;
    const int e = letti < 0 ? errno : copia.Errore();
    ::close(ingresso);
    if (::close(uscita) < 0 && esito == 0) return -1;
    errno = e;
    return esito;
}

// The old file, kept aside under another name until both renames are done.
int Riserva(const QByteArray& percorso, const QByteArray& riserva, std::size_t i) {
    return Passo(PassoScrittura::Riserva, i, [&] {
        if (::link(percorso.constData(), riserva.constData()) == 0) return 0;
        if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV) return -1;
        return Copia(percorso, riserva, i);
    });
}

// The content into its temporary file, written out and synced; 0 or an errno, or a reason
// from the content's writer in `perche`.
int ScriviTemporaneo(const FileDaScrivere& f, const QByteArray& temporaneo, std::size_t i,
                     QString& perche) {
    const int fd = Passo(PassoScrittura::Crea, i, [&] {
        return ::open(temporaneo.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    });
    if (fd < 0) return errno;
    // A replaced file keeps its permissions.
    struct stat vecchio;
    if (::stat(f.percorso.constData(), &vecchio) == 0) ::fchmod(fd, vecchio.st_mode & 07777);
    int errore = 0;
    {
        UscitaSuFile uscita(fd, i);
        perche = f.scrivi ? f.scrivi(uscita) : QStringLiteral("non c'è niente da scrivere");
        if (!uscita.Svuota()) errore = uscita.Errore();
    }
    if (errore == 0 && perche.isEmpty() &&
        Passo(PassoScrittura::Sincronizza, i, [&] { return ::fsync(fd); }) < 0) {
        errore = errno;
    }
    const int chiuso = Passo(PassoScrittura::Chiudi, i, [&] { return ::close(fd); });
    if (chiuso < 0 && errore == 0) errore = errno;
    if (chiuso < 0 && errno == EINTR) ::close(fd);
    return errore;
}

// The name may be one the disk refuses, or be a folder's: found before anything is renamed.
int NomeAccettato(const QByteArray& percorso) {
    const long massimo = ::pathconf(Cartella(percorso).constData(), _PC_NAME_MAX);
    if (massimo > 0 && NomeDi(percorso).size() > massimo) return ENAMETOOLONG;
    struct stat info;
    if (::stat(percorso.constData(), &info) == 0 && S_ISDIR(info.st_mode)) return EISDIR;
    return 0;
}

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
    const NomiDelWriter nomi = Nomi(file);

    Blocco blocco;
    if (!blocco.Prendi(nomi.blocco)) return Mancato(file, 0, errno);
    Riprendi(file, nomi);

    const auto annulla = [&](FileNonScritto mancato) {
        for (std::size_t i = 0; i < file.size(); ++i) {
            Togli(nomi.nuovi[i]);
            Togli(nomi.vecchi[i]);
        }
        Togli(nomi.pronti);
        return mancato;
    };

    for (std::size_t i = 0; i < file.size(); ++i) {
        if (const int e = NomeAccettato(file[i].percorso); e != 0) return Mancato(file, i, e);
    }
    for (std::size_t i = 0; i < file.size(); ++i) {
        QString perche;
        if (const int e = ScriviTemporaneo(file[i], nomi.nuovi[i], i, perche); e != 0) {
            return annulla(Mancato(file, i, e));
        }
        if (!perche.isEmpty()) return annulla({i, QFile::decodeName(file[i].percorso), perche, 0});
    }
    std::vector<bool> riservato(file.size(), false);
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (!Esiste(file[i].percorso)) continue;
        if (Riserva(file[i].percorso, nomi.vecchi[i], i) < 0) {
            return annulla(Mancato(file, i, errno));
        }
        riservato[i] = true;
    }
    // From here on a killed writer's successor finishes the renames.
    const int segnato = Passo(PassoScrittura::Segna, 0, [&] {
        const int fd = ::open(nomi.pronti.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || ::close(fd) < 0) return -1;
        return SincronizzaCartella(Cartella(nomi.pronti));
    });
    if (segnato < 0) return annulla(Mancato(file, 0, errno));

    for (std::size_t i = 0; i < file.size(); ++i) {
        if (Passo(PassoScrittura::Rinomina, i, [&] {
                return ::rename(nomi.nuovi[i].constData(), file[i].percorso.constData());
            }) < 0) {
            const int e = errno;
            // The old files back in their place, the first put back first.
            for (std::size_t j = 0; j < i; ++j) {
                if (riservato[j]) {
                    ::rename(nomi.vecchi[j].constData(), file[j].percorso.constData());
                } else {
                    Togli(file[j].percorso);
                }
            }
            SincronizzaCartelle(file);
            return annulla(Mancato(file, i, e));
        }
        Guasto(PassoScrittura::Rinominato, i);
    }
    SincronizzaCartelle(file);
    Togli(nomi.pronti);
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (riservato[i]) Togli(nomi.vecchi[i]);
    }
    return {};
}

FileNonScritto ScriviInsieme(const std::vector<std::pair<QString, QByteArray>>& file) {
    std::vector<FileDaScrivere> daScrivere;
    for (const auto& [percorso, contenuto] : file) {
        daScrivere.push_back(FileCon(QFile::encodeName(percorso), contenuto));
    }
    return ScriviInsieme(daScrivere);
}

}  // namespace schede
