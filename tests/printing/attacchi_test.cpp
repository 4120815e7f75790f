// SPDX-License-Identifier: GPL-3.0-or-later

// The writer attacked as another user of the same computer would: a second user (nobody)
// planting links at the writer's names in a shared class folder while the teacher saves, and
// another writer holding the folder. The teacher's other files never change, the pair is old
// or new and whole, and a save that cannot be made says why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/files/file_insieme.h"
#include "tests/support/leggi_pdf.h"

namespace schede {
namespace {

QString Cli() { return QStringLiteral(SCHEDE_CLI); }

QStringList ArgomentiCli(const QString& pdf, int seme) {
    return {"--area",  "addizioni", "--tipo", "1", "--seme", QString::number(seme),
            "--copie", "3",         "--pdf",  pdf};
}

QByteArray Leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(manca)");
}

// What a file is, to see that it did not change: its bytes, mode, owner and times.
std::string Impronta(const QString& percorso) {
    struct stat info;
    if (::lstat(QFile::encodeName(percorso).constData(), &info) != 0) return "(manca)";
    return std::to_string(info.st_mode) + " " + std::to_string(info.st_uid) + " " +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + " " +
           Leggi(percorso).toStdString();
}

bool FileSemplice(const QString& percorso) {
    struct stat info;
    return ::lstat(QFile::encodeName(percorso).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == ::geteuid();
}

// The names an older writer gave its own files beside NAME.pdf: computable by anyone.
QStringList NomiPrevedibili(const QString& scheda, const QString& correzione) {
    QCryptographicHash impronta(QCryptographicHash::Sha1);
    for (const QString& nome : {scheda, correzione}) {
        impronta.addData(QFile::encodeName(nome));
        impronta.addData(QByteArrayView("\0", 1));
    }
    const QString radice = ".schede-" + QString::fromLatin1(impronta.result().toHex().left(16));
    return {radice + ".blocco",  radice + ".pronti",    radice + "-0.nuovo",
            radice + "-1.nuovo", radice + "-0.vecchio", radice + "-1.vecchio"};
}

class AttaccoTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_base.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(m_base.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir(m_base.path()).mkpath("classe") && QDir(m_base.path()).mkpath("casa"));
        ASSERT_EQ(::chmod(QFile::encodeName(Classe()).constData(), mode_t(GetParam())), 0);
        QFile bersaglio(Bersaglio());
        ASSERT_TRUE(bersaglio.open(QIODevice::WriteOnly));
        bersaglio.write("export PS1='maestra$ '\n");
        bersaglio.close();
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_base.filePath("stato")));
    }
    void TearDown() override { FermaAttaccante(); }

    QString Classe() const { return m_base.filePath("classe"); }
    QString Scheda() const { return Classe() + "/classe.pdf"; }
    QString Correzione() const { return Classe() + "/classe-correzione.pdf"; }
    QString Bersaglio() const { return m_base.filePath("casa/bashrc"); }

    // nobody, in a loop until stopped: a link to the teacher's file at each name an older
    // writer would use and at every hidden name of the writer's seen in the folder.
    void AvviaAttaccante() {
        const QString script = QStringLiteral(
            "shopt -s nullglob; cd \"$1\" || exit 1; b=\"$2\"; shift 2\n"
            "while :; do for n in \"$@\" .schede-*; do ln -sfn \"$b\" \"$n\" 2>/dev/null;"
            " done; done");
        QStringList argomenti{"--reuid=65534", "--regid=65534", "--clear-groups", "bash",     "-c",
                              script,          "attaccante",    Classe(),         Bersaglio()};
        argomenti += NomiPrevedibili("classe.pdf", "classe-correzione.pdf");
        m_attaccante.start(test::Programma("setpriv"), argomenti);
        ASSERT_TRUE(m_attaccante.waitForStarted());
        // Its first links are in place before the save starts.
        for (int i = 0;
             i < 200 && !QFileInfo(Classe() + "/" +
                                   NomiPrevedibili("classe.pdf", "classe-correzione.pdf").front())
                             .isSymLink();
             ++i) {
            ::usleep(10000);
        }
    }
    void FermaAttaccante() {
        if (m_attaccante.state() == QProcess::NotRunning) return;
        m_attaccante.kill();
        m_attaccante.waitForFinished();
    }

    QTemporaryDir m_base;
    QProcess m_attaccante;
};

// Shared folders with and without the sticky bit. Each save either writes the new pair or
// says why and leaves the old one; the teacher's file never changes.
TEST_P(AttaccoTest, LinksPlantedByAnotherUserRedirectNothing) {
    ASSERT_EQ(test::Esegui(Cli(), ArgomentiCli(Scheda(), 1)).codice, 0);
    const std::string bersaglio = Impronta(Bersaglio());
    AvviaAttaccante();
    int salvati = 0;
    for (int prova = 0; prova < 8; ++prova) {
        SCOPED_TRACE(prova);
        const QByteArray primaS = Leggi(Scheda()), primaC = Leggi(Correzione());
        const test::Uscita esito = test::Esegui(Cli(), ArgomentiCli(Scheda(), 5 + prova));
        EXPECT_EQ(Impronta(Bersaglio()), bersaglio) << "the teacher's file was written";
        EXPECT_TRUE(FileSemplice(Scheda()) && FileSemplice(Correzione()));
        const QByteArray s = Leggi(Scheda()), c = Leggi(Correzione());
        if (esito.codice == 0) {
            ++salvati;
            EXPECT_TRUE(s.trimmed().endsWith("%%EOF") && c.trimmed().endsWith("%%EOF"));
            EXPECT_NE(s, primaS);
            EXPECT_NE(c, primaC);
        } else {
            EXPECT_EQ(esito.codice, 1);
            EXPECT_NE(esito.errori.find("schede-cli: non è stato possibile scrivere il file "),
                      std::string::npos)
                << esito.errori;
            EXPECT_EQ(s, primaS);
            EXPECT_EQ(c, primaC);
        }
    }
    FermaAttaccante();
    std::printf("salvataggi riusciti sotto attacco: %d di 8\n", salvati);
    EXPECT_EQ(Impronta(Bersaglio()), bersaglio);
    // In a sticky folder nobody can take a name of the teacher's: every save is made.
    if (GetParam() & S_ISVTX) {
        EXPECT_EQ(salvati, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Cartelle, AttaccoTest, testing::Values(01777, 0777),
                         [](const testing::TestParamInfo<int>& p) {
                             return p.param & S_ISVTX ? "Condivisa1777" : "Condivisa0777";
                         });

// Another writer is in the middle of its renames in the same folder (stopped there): the tool
// gives up after a few seconds with exit 1 and says so, and writes nothing.
TEST(BloccoTest, ASaveHeldByAnotherWriterEndsWithAMessage) {
    QTemporaryDir cartella, stato;
    qputenv("XDG_STATE_HOME", QFile::encodeName(stato.path()));
    const QString scheda = cartella.filePath("classe.pdf");
    const QString correzione = cartella.filePath("classe-correzione.pdf");
    ASSERT_EQ(test::Esegui(Cli(), ArgomentiCli(scheda, 1)).codice, 0);
    const QByteArray vecchiaS = Leggi(scheda), vecchiaC = Leggi(correzione);

    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t altro = ::fork();
    ASSERT_GE(altro, 0);
    if (altro == 0) {
        ImpostaGuastoDiProva([&](PassoScrittura passo, std::size_t) {
            if (passo == PassoScrittura::Rinomina) {
                (void)!::write(tubo[1], "r", 1);
                ::pause();  // until killed
            }
            return 0;
        });
        ScriviInsieme({{QFile::encodeName(scheda).toStdString(), "altra scheda"},
                       {QFile::encodeName(correzione).toStdString(), "altra correzione"}});
        ::_exit(0);
    }
    ::close(tubo[1]);
    char c = 0;
    ASSERT_EQ(::read(tubo[0], &c, 1), 1) << "the other writer did not reach its renames";
    ::close(tubo[0]);

    const auto inizio = std::chrono::steady_clock::now();
    test::Uscita esito{};
    try {
        esito = test::Esegui(Cli(), ArgomentiCli(scheda, 5), std::chrono::seconds(15));
    } catch (const std::exception& e) {
        ::kill(altro, SIGKILL);
        ::waitpid(altro, nullptr, 0);
        FAIL() << "the tool waits for ever: " << e.what();
    }
    const auto attesa = std::chrono::steady_clock::now() - inizio;
    ::kill(altro, SIGKILL);
    ::waitpid(altro, nullptr, 0);
    EXPECT_EQ(esito.codice, 1);
    EXPECT_NE(esito.errori.find("un altro salvataggio in quella cartella è in corso: riprova tra "
                                "poco"),
              std::string::npos)
        << esito.errori;
    EXPECT_TRUE(esito.testo.empty());
    EXPECT_EQ(Leggi(scheda), vecchiaS);
    EXPECT_EQ(Leggi(correzione), vecchiaC);
    std::printf("attesa del blocco: %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(attesa).count()));
}

}  // namespace
}  // namespace schede
