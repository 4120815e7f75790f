// SPDX-License-Identifier: GPL-3.0-or-later

// The both-or-neither writer under attack: each of its steps failing, a real full disk, a
// name too long for the disk, a writer killed at any moment, and two writers at once. In none
// may one file be new and the other old, or a temporary of the writer be left behind.
#include "engine/files/file_insieme.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/core/motivo_errore.h"
#include "tests/support/leggi_pdf.h"

namespace schede {
namespace {

const QByteArray kVecchiaScheda = "scheda di ieri";
const QByteArray kVecchiaCorrezione = "correzione di ieri";

QByteArray Leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(manca)");
}

bool Scrivi(const QString& percorso, const QByteArray& contenuto) {
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(contenuto) == contenuto.size();
}

// A path as the writer takes it: the bytes the file system has.
std::string N(const QString& percorso) { return QFile::encodeName(percorso).toStdString(); }

QStringList Voci(const QString& cartella) {
    return QDir(cartella).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class FileInsiemeTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_cartella.isValid());
        // The record of saves in progress, here and in the tools started, kept apart.
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_stato.path()));
    }
    void TearDown() override { ImpostaGuastoDiProva(nullptr); }

    QString In(const QString& nome) const { return QDir(m_cartella.path()).filePath(nome); }
    QString Scheda() const { return In(QStringLiteral("classe.pdf")); }
    QString Correzione() const { return In(QStringLiteral("classe-correzione.pdf")); }

    void MettiCoppiaVecchia() {
        ASSERT_TRUE(Scrivi(Scheda(), kVecchiaScheda));
        ASSERT_TRUE(Scrivi(Correzione(), kVecchiaCorrezione));
    }
    FileNonScritto ScriviCoppia(const QByteArray& scheda, const QByteArray& correzione) {
        return ScriviInsieme({FileCon(N(Scheda()), scheda.toStdString()),
                              FileCon(N(Correzione()), correzione.toStdString())});
    }
    // Old and old, or new and new: never one of each.
    void AttendiCoppiaIntera(const QByteArray& nuovaScheda, const QByteArray& nuovaCorrezione) {
        const QByteArray s = Leggi(Scheda()), c = Leggi(Correzione());
        const bool vecchie = s == kVecchiaScheda && c == kVecchiaCorrezione;
        const bool nuove = s == nuovaScheda && c == nuovaCorrezione;
        EXPECT_TRUE(vecchie || nuove)
            << s.left(40).toStdString() << " / " << c.left(40).toStdString();
    }
    void AttendiSoloLaCoppia() {
        EXPECT_EQ(Voci(m_cartella.path()), (QStringList{QStringLiteral("classe-correzione.pdf"),
                                                        QStringLiteral("classe.pdf")}));
    }

    QTemporaryDir m_cartella, m_stato;
};

struct Fase {
    PassoScrittura passo;
    std::size_t file;
    int errore;
    const char* nome;
};
void PrintTo(const Fase& f, std::ostream* os) { *os << f.nome; }

const Fase kFasi[] = {
    {PassoScrittura::Blocco, 0, EROFS, "BloccoSolaLettura"},
    {PassoScrittura::Crea, 0, EACCES, "CreaSchedaPermesso"},
    {PassoScrittura::Crea, 1, ENOSPC, "CreaCorrezioneDiscoPieno"},
    {PassoScrittura::Scrivi, 0, ENOSPC, "ScriviSchedaDiscoPieno"},
    {PassoScrittura::Scrivi, 1, EIO, "ScriviCorrezioneErroreDisco"},
    {PassoScrittura::Sincronizza, 0, EIO, "SincronizzaScheda"},
    {PassoScrittura::Sincronizza, 1, ENOSPC, "SincronizzaCorrezione"},
    {PassoScrittura::Chiudi, 1, EDQUOT, "ChiudiCorrezioneQuota"},
    {PassoScrittura::Riserva, 0, ENOSPC, "RiservaScheda"},
    {PassoScrittura::Riserva, 1, ENOSPC, "RiservaCorrezione"},
    {PassoScrittura::Segna, 0, ENOSPC, "Segna"},
    {PassoScrittura::Rinomina, 0, EIO, "RinominaScheda"},
    {PassoScrittura::Rinomina, 1, ENAMETOOLONG, "RinominaCorrezione"},
};

class FaseCheFallisceTest : public FileInsiemeTest, public testing::WithParamInterface<Fase> {};

TEST_P(FaseCheFallisceTest, LeavesTheOldPairTellsWhyAndLeavesNoTemporary) {
    const Fase& fase = GetParam();
    for (const bool conVecchie : {true, false}) {
        SCOPED_TRACE(conVecchie ? "over an old pair" : "in an empty folder");
        for (const QString& voce : Voci(m_cartella.path())) QFile::remove(In(voce));
        if (conVecchie) MettiCoppiaVecchia();
        ImpostaGuastoDiProva([&](PassoScrittura passo, std::size_t file) {
            return passo == fase.passo && file == fase.file ? fase.errore : 0;
        });
        const FileNonScritto mancato = ScriviCoppia(QByteArray(100000, 'S'), "nuova correzione");
        ImpostaGuastoDiProva(nullptr);
        if (!conVecchie && fase.passo == PassoScrittura::Riserva) {
            EXPECT_TRUE(mancato.motivo.empty()) << "with no old file there is none to keep";
            continue;
        }
        EXPECT_EQ(mancato.indice, fase.file);
        EXPECT_EQ(mancato.errore, fase.errore);
        EXPECT_EQ(mancato.motivo, MotivoDiErrore(fase.errore));
        if (conVecchie) {
            EXPECT_EQ(Leggi(Scheda()), kVecchiaScheda);
            EXPECT_EQ(Leggi(Correzione()), kVecchiaCorrezione);
            AttendiSoloLaCoppia();
        } else {
            EXPECT_TRUE(Voci(m_cartella.path()).isEmpty())
                << Voci(m_cartella.path()).join(' ').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Passi, FaseCheFallisceTest, testing::ValuesIn(kFasi),
                         [](const testing::TestParamInfo<Fase>& parametro) {
                             return parametro.param.nome;
                         });

TEST_F(FileInsiemeTest, AContentThatCannotBeMadeLeavesTheOldPair) {
    MettiCoppiaVecchia();
    const FileNonScritto mancato =
        ScriviInsieme({FileCon(N(Scheda()), "nuova scheda"),
                       {N(Correzione()), [](UscitaFile& uscita) -> std::string {
                            uscita.Scrivi("mezza correzione");
                            return "il PDF non si è potuto preparare";
                        }}});
    EXPECT_EQ(mancato.indice, 1u);
    EXPECT_EQ(mancato.motivo, "il PDF non si è potuto preparare");
    AttendiCoppiaIntera("-", "-");
    EXPECT_EQ(Leggi(Scheda()), kVecchiaScheda);
    AttendiSoloLaCoppia();
}

// A correction's name one character longer than the disk allows: found before anything is
// touched. One character shorter, both are written.
TEST_F(FileInsiemeTest, ANameTooLongForTheDiskLeavesTheOldWorksheet) {
    const long massimo = ::pathconf(QFile::encodeName(m_cartella.path()).constData(), _PC_NAME_MAX);
    ASSERT_GT(massimo, 20);
    const QString correzione = QStringLiteral("-correzione.pdf");
    for (const int oltre : {1, 0}) {
        SCOPED_TRACE(oltre);
        const QString base(int(massimo) - int(correzione.size()) + oltre, u'a');
        const QString scheda = In(base + ".pdf");
        for (const QString& voce : Voci(m_cartella.path())) QFile::remove(In(voce));
        ASSERT_TRUE(Scrivi(scheda, kVecchiaScheda));
        const FileNonScritto mancato = ScriviInsieme(
            {{N(scheda), "nuova scheda"}, {N(In(base + correzione)), "nuova correzione"}});
        if (oltre) {
            EXPECT_EQ(mancato.indice, 1u);
            EXPECT_EQ(mancato.motivo, "il nome è troppo lungo");
            EXPECT_EQ(Leggi(scheda), kVecchiaScheda);
            EXPECT_EQ(Voci(m_cartella.path()), QStringList{base + ".pdf"});
        } else {
            EXPECT_TRUE(mancato.motivo.empty()) << mancato.motivo;
            EXPECT_EQ(Leggi(scheda), QByteArray("nuova scheda"));
            EXPECT_EQ(Leggi(In(base + correzione)), QByteArray("nuova correzione"));
            EXPECT_EQ(Voci(m_cartella.path()).size(), 2);
        }
    }
}

// A writer killed at each of its steps (in a child process). Right after it, the pair is whole
// unless the writer had begun its renames; either way the next writer in the folder (of the
// pair, or of other files; here one that itself fails) leaves it whole, with the killed
// writer's files if it had got that far, and no temporary.
TEST_F(FileInsiemeTest, AWriterKilledAtAnyStepLeavesAWholePair) {
    const QByteArray nuovaScheda(50000, 'S'), nuovaCorrezione(30000, 'C');
    for (const Fase& fase : kFasi) {
        for (const PassoScrittura passo : {fase.passo, PassoScrittura::Rinominato}) {
            SCOPED_TRACE(std::string(fase.nome) + (passo == fase.passo ? "" : " (dopo)"));
            for (const QString& voce : Voci(m_cartella.path())) QFile::remove(In(voce));
            MettiCoppiaVecchia();
            const pid_t figlio = ::fork();
            ASSERT_GE(figlio, 0);
            if (figlio == 0) {
                ImpostaGuastoDiProva([&](PassoScrittura p, std::size_t file) {
                    if (p == passo && file == fase.file) ::raise(SIGKILL);
                    return 0;
                });
                ScriviCoppia(nuovaScheda, nuovaCorrezione);
                ::_exit(0);
            }
            int stato = 0;
            ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
            ASSERT_TRUE(WIFSIGNALED(stato)) << "the writer was not killed";
            const bool inRinomina =
                passo == PassoScrittura::Rinominato || fase.passo == PassoScrittura::Rinomina;
            if (!inRinomina) AttendiCoppiaIntera(nuovaScheda, nuovaCorrezione);

            ImpostaGuastoDiProva([](PassoScrittura p, std::size_t) {
                return p == PassoScrittura::Crea ? ENOSPC : 0;
            });
            if (passo == fase.passo) {
                EXPECT_FALSE(ScriviCoppia("altra", "altra").motivo.empty());
            } else {
                // A save of other files in the folder deals with what the killed one left.
                EXPECT_FALSE(ScriviInsieme({{N(In("altra.pdf")), "altra"},
                                            {N(In("altra-correzione.pdf")), "altra"}})
                                 .motivo.empty());
            }
            ImpostaGuastoDiProva(nullptr);
            AttendiCoppiaIntera(nuovaScheda, nuovaCorrezione);
            if (passo == PassoScrittura::Rinominato) {
                EXPECT_EQ(Leggi(Scheda()), nuovaScheda) << "a rename begun is finished";
            }
            AttendiSoloLaCoppia();
        }
    }
}

// An old file's permissions stay, but never the set-user, set-group or sticky bits.
TEST_F(FileInsiemeTest, TheOldModeIsKeptWithoutSpecialBits) {
    for (const mode_t modo : {mode_t(04755), mode_t(02640), mode_t(01604), mode_t(0600)}) {
        SCOPED_TRACE(modo);
        MettiCoppiaVecchia();
        ASSERT_EQ(::chmod(QFile::encodeName(Scheda()).constData(), modo), 0);
        ASSERT_TRUE(ScriviCoppia("nuova scheda", "nuova correzione").motivo.empty());
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(Scheda()).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, modo & 0777);
    }
}

// A link at the worksheet's name: the teacher's own is followed, its target replaced in its
// folder and the link kept; one that leads nowhere, or that another user made, is refused
// with a reason and nothing changes.
TEST_F(FileInsiemeTest, ALinkAtTheNameIsFollowedOnlyIfItIsTheUsersAndLeadsToAFile) {
    struct Caso {
        const char* nome;
        bool bersaglioEsiste;
        uid_t padrone;
        const char* motivo;  // "" when the save is made
    };
    const Caso casi[] = {
        {"the user's link to a file", true, ::geteuid(), ""},
        {"a link that leads nowhere", false, ::geteuid(),
         "è un collegamento a un file che non c'è"},
        {"another user's link", true, 65534, "è un collegamento di un altro utente"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir altrove;
        const QString bersaglio = altrove.filePath("vera.pdf");
        if (caso.bersaglioEsiste) {
            ASSERT_TRUE(Scrivi(bersaglio, kVecchiaScheda));
        }
        for (const QString& voce : Voci(m_cartella.path())) QFile::remove(In(voce));
        ASSERT_TRUE(Scrivi(Correzione(), kVecchiaCorrezione));
        ASSERT_EQ(::symlink(QFile::encodeName(bersaglio).constData(),
                            QFile::encodeName(Scheda()).constData()),
                  0);
        ASSERT_EQ(::lchown(QFile::encodeName(Scheda()).constData(), caso.padrone, gid_t(-1)), 0);

        const FileNonScritto mancato = ScriviCoppia("nuova scheda", "nuova correzione");
        EXPECT_TRUE(QFileInfo(Scheda()).isSymLink()) << "the link is kept";
        EXPECT_EQ(QFileInfo(Scheda()).symLinkTarget(), bersaglio);
        EXPECT_EQ(Voci(altrove.path()),
                  caso.bersaglioEsiste ? QStringList{"vera.pdf"} : QStringList{});
        AttendiSoloLaCoppia();
        if (*caso.motivo == '\0') {
            EXPECT_TRUE(mancato.motivo.empty()) << mancato.motivo;
            EXPECT_EQ(Leggi(bersaglio), QByteArray("nuova scheda"));
            EXPECT_EQ(Leggi(Correzione()), QByteArray("nuova correzione"));
        } else {
            EXPECT_EQ(mancato.motivo.rfind(caso.motivo, 0), 0u) << mancato.motivo;
            EXPECT_EQ(mancato.indice, 0u);
            EXPECT_EQ(Leggi(Correzione()), kVecchiaCorrezione);
            if (caso.bersaglioEsiste) {
                EXPECT_EQ(Leggi(bersaglio), kVecchiaScheda);
            }
        }
    }
}

// ---------------------------------------------------------------- the real tool

QString Cli() { return QStringLiteral(SCHEDE_CLI); }

QStringList ArgomentiCli(const QString& pdf, int seme, int copie) {
    return {"--area",    "addizioni",
            "--tipo",    "1",
            "--righe",   "25",
            "--colonne", "6",
            "--seme",    QString::number(seme),
            "--copie",   QString::number(copie),
            "--pdf",     pdf};
}

// A 64 KiB tmpfs, mounted for the test and taken away after it.
class DiscoPiccolo {
  public:
    DiscoPiccolo() {
        m_montato = m_cartella.isValid() &&
                    ::mount("tmpfs", QFile::encodeName(m_cartella.path()).constData(), "tmpfs", 0,
                            "size=64k") == 0;
        if (!m_montato) m_perche = MotivoDiErrore(errno);
    }
    ~DiscoPiccolo() {
        if (m_montato) ::umount2(QFile::encodeName(m_cartella.path()).constData(), MNT_DETACH);
    }
    DiscoPiccolo(const DiscoPiccolo&) = delete;
    DiscoPiccolo& operator=(const DiscoPiccolo&) = delete;
    bool Montato() const { return m_montato; }
    const std::string& Perche() const { return m_perche; }
    QString In(const QString& nome) const { return QDir(m_cartella.path()).filePath(nome); }
    QString Cartella() const { return m_cartella.path(); }

    // Fills the disk, then gives back `liberi` bytes.
    void Riempi(qint64 liberi) {
        QFile pieno(In(QStringLiteral("riempitivo")));
        ASSERT_TRUE(pieno.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray blocco(4096, 'x');
        while (pieno.write(blocco) == blocco.size()) {
        }
        ASSERT_TRUE(pieno.resize(std::max<qint64>(0, pieno.size() - liberi)));
    }

  private:
    QTemporaryDir m_cartella;
    bool m_montato = false;
    std::string m_perche;
};

// The reproducer and its neighbours: the disk full with 0 to 48 KiB left, so that the
// worksheet, its correction or the old file kept aside is the one that does not fit.
TEST(FileInsiemeSuDisco, AFullDiskGivesExitOneAMessageAndTheOldPair) {
    for (qint64 liberi = 0; liberi <= qint64{48} * 1024; liberi += 4096) {
        SCOPED_TRACE(liberi);
        DiscoPiccolo disco;
        if (!disco.Montato()) GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.Perche();
        const QString scheda = disco.In("x.pdf"), correzione = disco.In("x-correzione.pdf");
        ASSERT_EQ(test::Esegui(
                      Cli(), {"--area", "addizioni", "--tipo", "1", "--seme", "2", "--pdf", scheda})
                      .codice,
                  0);
        const QByteArray vecchiaScheda = Leggi(scheda), vecchiaCorrezione = Leggi(correzione);
        disco.Riempi(liberi);
        const test::Uscita esito = test::Esegui(Cli(), ArgomentiCli(scheda, 3, 1));
        if (esito.codice == 0) {
            EXPECT_NE(Leggi(scheda), vecchiaScheda);
            EXPECT_NE(Leggi(correzione), vecchiaCorrezione);
            EXPECT_TRUE(Leggi(scheda).trimmed().endsWith("%%EOF"));
            EXPECT_TRUE(Leggi(correzione).trimmed().endsWith("%%EOF"));
        } else {
            EXPECT_EQ(esito.codice, 1);
            EXPECT_NE(esito.errori.find("il disco è pieno"), std::string::npos) << esito.errori;
            EXPECT_TRUE(esito.testo.empty()) << esito.testo;
            EXPECT_EQ(Leggi(scheda), vecchiaScheda);
            EXPECT_EQ(Leggi(correzione), vecchiaCorrezione);
        }
        EXPECT_EQ(Voci(disco.Cartella()), (QStringList{"riempitivo", "x-correzione.pdf", "x.pdf"}));
        if (liberi == 0) {
            EXPECT_EQ(esito.codice, 1) << "a full disk cannot take a new pair";
        }
    }
}

// --un-file on a full disk: the one file is the new one, whole, or the old one untouched,
// and nothing else is left in the folder.
TEST(FileInsiemeSuDisco, AFullDiskLeavesTheOneFileWholeOrAsItWas) {
    for (qint64 liberi = 0; liberi <= qint64{48} * 1024; liberi += 8192) {
        SCOPED_TRACE(liberi);
        DiscoPiccolo disco;
        if (!disco.Montato()) GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.Perche();
        const QString uno = disco.In("x.pdf");
        ASSERT_EQ(test::Esegui(Cli(), {"--area", "addizioni", "--tipo", "1", "--seme", "2", "--pdf",
                                       uno, "--un-file"})
                      .codice,
                  0);
        const QByteArray vecchio = Leggi(uno);
        disco.Riempi(liberi);
        QStringList argomenti = ArgomentiCli(uno, 3, 1);
        argomenti << "--un-file";
        const test::Uscita esito = test::Esegui(Cli(), argomenti);
        if (esito.codice == 0) {
            EXPECT_NE(Leggi(uno), vecchio);
            EXPECT_TRUE(Leggi(uno).trimmed().endsWith("%%EOF"));
        } else {
            EXPECT_EQ(esito.codice, 1);
            EXPECT_NE(esito.errori.find("il disco è pieno"), std::string::npos) << esito.errori;
            EXPECT_TRUE(esito.testo.empty()) << esito.testo;
            EXPECT_EQ(Leggi(uno), vecchio);
        }
        EXPECT_EQ(Voci(disco.Cartella()), (QStringList{"riempitivo", "x.pdf"}));
        if (liberi == 0) {
            EXPECT_EQ(esito.codice, 1) << "a full disk cannot take a new file";
        }
    }
}

// A signal at moments spread over a 12-sheet write, 40 runs in all (bounded by work: each
// run is one write). SIGTERM, SIGINT and SIGHUP leave the old pair or the new one and nothing
// of the writer's, at once. After kill -9 the pair is the old one or the new one, unless the
// kill fell between the two renames; then the writer's mark says so, and the next save in the
// folder completes it, or the next start of the tool does.
TEST_F(FileInsiemeTest, AToolSignalledAtAnyMomentLeavesAWholePair) {
    constexpr int kCopie = 12;
    const QString nome = Scheda();
    ASSERT_EQ(test::Esegui(Cli(), ArgomentiCli(nome, 1, 1)).codice, 0);
    const QByteArray vecchiaScheda = Leggi(Scheda()), vecchiaCorrezione = Leggi(Correzione());
    // The write timed at its quickest of three: a kill aimed by a slow first run lands late.
    auto durata = std::chrono::steady_clock::duration::max();
    for (int volta = 0; volta < 3; ++volta) {
        const auto inizio = std::chrono::steady_clock::now();
        ASSERT_EQ(test::Esegui(Cli(), ArgomentiCli(nome, 5, kCopie)).codice, 0);
        durata = std::min(durata, std::chrono::steady_clock::now() - inizio);
    }
    const QByteArray nuovaScheda = Leggi(Scheda()), nuovaCorrezione = Leggi(Correzione());
    ASSERT_NE(nuovaScheda, vecchiaScheda);

    // The PDFs of one seed are the same bytes but for their dates: compared by their size.
    const auto tipo = [&](const QByteArray& s, const QByteArray& c) {
        if (s == vecchiaScheda && c == vecchiaCorrezione) return 'V';
        if (s.size() == nuovaScheda.size() && c.size() == nuovaCorrezione.size()) return 'N';
        return '?';
    };
    struct Segnale {
        int numero;
        const char* nome;
    };
    constexpr Segnale kSegnali[] = {
        {SIGKILL, "SIGKILL"}, {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    std::mt19937 caso(14);
    int colpiti = 0;
    for (int prova = 0; prova < 40; ++prova) {
        const Segnale& segnale = kSegnali[prova % 4];
        SCOPED_TRACE(std::string(segnale.nome) + ", prova " + std::to_string(prova));
        ASSERT_TRUE(Scrivi(Scheda(), vecchiaScheda));
        ASSERT_TRUE(Scrivi(Correzione(), vecchiaCorrezione));
        const QStringList registri = Voci(m_stato.path() + "/schede");  // of earlier kills
        QProcess processo;
        const auto partenza = std::chrono::steady_clock::now();
        processo.start(Cli(), ArgomentiCli(nome, 5, kCopie));
        ASSERT_TRUE(processo.waitForStarted());
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(
            durata * std::uniform_real_distribution<>(0.3, 1.1)(caso)));
        ::kill(pid_t(processo.processId()), segnale.numero);
        ASSERT_TRUE(processo.waitForFinished(30000));
        if (processo.exitStatus() == QProcess::CrashExit) {
            ++colpiti;
        } else {
            // It ended before the signal: the machine is quicker now than when timed.
            durata = std::min(durata, std::chrono::steady_clock::now() - partenza);
        }
        const char subito = tipo(Leggi(Scheda()), Leggi(Correzione()));
        if (segnale.numero != SIGKILL) {
            EXPECT_NE(subito, '?');
            AttendiSoloLaCoppia();
            for (const QString& voce : Voci(m_stato.path() + "/schede")) {
                EXPECT_TRUE(registri.contains(voce)) << "the save's record stays";
            }
            continue;
        }
        const bool segnato = !QDir(m_cartella.path())
                                  .entryList({QStringLiteral("*.pronti")}, QDir::Hidden)
                                  .isEmpty();
        EXPECT_TRUE(subito != '?' || segnato);
        if (prova % 8 == 0) {
            // The next start of the tool, writing elsewhere.
            QTemporaryDir altrove;
            ASSERT_EQ(test::Esegui(Cli(), ArgomentiCli(altrove.filePath("a.pdf"), 1, 1)).codice, 0);
        } else {
            // The next save in the folder, on a disk that will take nothing.
            ImpostaGuastoDiProva([](PassoScrittura p, std::size_t) {
                return p == PassoScrittura::Crea ? ENOSPC : 0;
            });
            ScriviCoppia("altra", "altra");
            ImpostaGuastoDiProva(nullptr);
        }
        EXPECT_NE(tipo(Leggi(Scheda()), Leggi(Correzione())), '?');
        AttendiSoloLaCoppia();
    }
    EXPECT_GE(colpiti, 20) << "most runs are hit before they end";
}

// The tool killed between its two renames (strace kills it as it enters the second): the new
// worksheet stands beside the old correction, with the writer's files. The next start of the
// tool, or of the window program, finishes the pair, whatever it writes and wherever, and
// leaves nothing behind.
TEST_F(FileInsiemeTest, AToolKilledBetweenItsRenamesHasThePairFinishedByTheNextStart) {
    const QString strace = test::Programma(QStringLiteral("strace"));
    if (!QFileInfo(strace).isExecutable()) GTEST_SKIP() << "strace is not installed";
    QTemporaryDir altrove;
    // The pair the killed run was writing, written whole elsewhere: the same texts.
    ASSERT_EQ(test::Esegui(Cli(), ArgomentiCli(altrove.filePath("nuova.pdf"), 5, 2)).codice, 0);
    const std::vector<std::string> nuove{
        test::TestoDelPdf(altrove.filePath("nuova.pdf")),
        test::TestoDelPdf(altrove.filePath("nuova-correzione.pdf"))};
    struct Avvio {
        const char* nome;
        QStringList argomenti;  // of the tool; none: the window program, stopped once started
    };
    const Avvio avvii[] = {
        {"sheets on standard output", {"--area", "addizioni", "--tipo", "1", "--seme", "3"}},
        {"PDF files in another folder", ArgomentiCli(altrove.filePath("altra.pdf"), 3, 1)},
        {"PDF files of another name here", ArgomentiCli(In("altra.pdf"), 3, 1)},
        {"the window program", {}},
    };
    for (const Avvio& avvio : avvii) {
        SCOPED_TRACE(avvio.nome);
        for (const QString& voce : Voci(m_cartella.path())) QFile::remove(In(voce));
        ASSERT_EQ(test::Esegui(Cli(), ArgomentiCli(Scheda(), 1, 2)).codice, 0);
        const std::string vecchiaCorrezione = test::TestoDelPdf(Correzione());
        ASSERT_NE(vecchiaCorrezione, nuove[1]);

        QStringList sotto{"-f",
                          "-o",
                          "/dev/null",
                          "-e",
                          "trace=renameat,renameat2",
                          "-e",
                          "inject=renameat,renameat2:signal=KILL:when=2",
                          Cli()};
        sotto += ArgomentiCli(Scheda(), 5, 2);
        const test::Uscita ucciso = test::Esegui(strace, sotto);
        ASSERT_NE(ucciso.codice, 0) << ucciso.errori;
        ASSERT_EQ(test::TestoDelPdf(Scheda()), nuove[0]) << "the first rename was made";
        ASSERT_EQ(test::TestoDelPdf(Correzione()), vecchiaCorrezione) << "the second was not";
        ASSERT_GT(Voci(m_cartella.path()).size(), 2) << "the killed writer left its files";

        QStringList attese{"classe-correzione.pdf", "classe.pdf"};
        if (avvio.argomenti.contains(In("altra.pdf"))) {
            attese = QStringList{"altra-correzione.pdf", "altra.pdf"} + attese;
        }
        if (avvio.argomenti.isEmpty()) {
            QProcess finestra;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert("QT_QPA_PLATFORM", "offscreen");
            finestra.setProcessEnvironment(ambiente);
            finestra.start(QStringLiteral(SCHEDE_PROGRAMMA), {});
            ASSERT_TRUE(finestra.waitForStarted());
            // It cleans up before its first screen: watched for, at most 20 s on a busy machine.
            for (int i = 0; i < 400 && (Voci(m_cartella.path()) != attese ||
                                        !Voci(m_stato.path() + "/schede").isEmpty());
                 ++i) {
                finestra.waitForFinished(50);
            }
            finestra.kill();
            finestra.waitForFinished();
        } else {
            const test::Uscita dopo = test::Esegui(Cli(), avvio.argomenti);
            EXPECT_EQ(dopo.codice, 0) << dopo.errori;
        }
        EXPECT_EQ(test::TestoDelPdf(Scheda()), nuove[0]);
        EXPECT_EQ(test::TestoDelPdf(Correzione()), nuove[1]) << "the pair is finished";
        EXPECT_EQ(Voci(m_cartella.path()), attese);
        EXPECT_TRUE(Voci(m_stato.path() + "/schede").isEmpty()) << "the record is gone";
    }
}

// Two runs of the tool at once on the same name, with different seeds: both succeed, and the
// worksheets and corrections left are those of one of them.
TEST_F(FileInsiemeTest, TwoToolsAtOnceLeaveThePairOfOne) {
    const QString nome = Scheda();
    std::vector<std::string> attese[2];  // worksheet text + correction text of seeds 7 and 8
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(test::Esegui(Cli(), ArgomentiCli(nome, 7 + i, 3)).codice, 0);
        attese[i] = {test::TestoDelPdf(Scheda()), test::TestoDelPdf(Correzione())};
    }
    ASSERT_NE(attese[0][0], attese[1][0]);
    for (int prova = 0; prova < 20; ++prova) {
        QProcess a, b;
        a.start(Cli(), ArgomentiCli(nome, 7, 3));
        b.start(Cli(), ArgomentiCli(nome, 8, 3));
        ASSERT_TRUE(a.waitForFinished() && b.waitForFinished());
        // On a loaded disk one may wait out the bounded wait for the other: then it says so
        // and writes nothing, and the pair is the other's.
        int riusciti = 0;
        for (QProcess* p : {&a, &b}) {
            const std::string errore = p->readAllStandardError().toStdString();
            if (p->exitCode() == 0) {
                ++riusciti;
            } else {
                EXPECT_EQ(p->exitCode(), 1) << errore;
                EXPECT_NE(errore.find("un altro salvataggio in quella cartella è in corso"),
                          std::string::npos)
                    << errore;
            }
        }
        EXPECT_GE(riusciti, 1) << "prova " << prova;
        const std::vector<std::string> trovate{test::TestoDelPdf(Scheda()),
                                               test::TestoDelPdf(Correzione())};
        EXPECT_TRUE(trovate == attese[0] || trovate == attese[1]) << "prova " << prova;
        AttendiSoloLaCoppia();
    }
}

}  // namespace
}  // namespace schede
