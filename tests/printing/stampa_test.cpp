// SPDX-License-Identifier: GPL-3.0-or-later

// Printing on the test print server: the job that reaches the printer is read back with
// pdftotext. Faults are put on the server for one test at a time; each must be told to the
// teacher, and the service must print normally again afterwards.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "desktop/printing/stampante_di_sistema.h"
#include "desktop/qt/caratteri.h"
#include "engine/core/spezza_righe.h"
#include "engine/drawing/pdf_stampa.h"
#include "tests/support/banco.h"
#include "tests/support/banco_stampa.h"
#include "tests/support/leggi_pdf.h"
#include "tests/support/supporto_stampa.h"

namespace schede::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

struct CasoStampa {
    const char* nome;
    std::function<std::string()> testo;
    int larghezza;
    int punti;
    int pagine;
};

void PrintTo(const CasoStampa& caso, std::ostream* os) { *os << caso.nome; }

std::string Modificata() {
    std::string testo = SchedaDalSeme(kAddizioni, 2, 5, 2, 21).scheda;
    testo.replace(testo.find("___"), 3, "12,6");
    // The search runs on the changed text, from the end, so the last blank is filled and becomes
    // one character shorter, while the first became one longer. The sheet needs two blanks, or
    // replace throws std::out_of_range.
    testo.replace(testo.rfind("___"), 3, "99");
    testo += "Bravissimo, però ricontrolla la seconda riga!\r\n";
    return testo;
}

// The full sheet of 25 rows by 6 needs two pages at 10 points, and its correction three at 14. An
// empty text still makes one blank page, which is sent and must arrive.
const CasoStampa kCasi[] = {
    {"scheda_5x2_12_punti", [] { return SchedaDalSeme(kAddizioni, 2, 5, 2, 31).scheda; }, 100, 12,
     1},
    {"scheda_25x6_10_punti", [] { return SchedaDalSeme(kAddizioni, 2, 25, 6, 32).scheda; }, 100, 10,
     2},
    {"correzione_25x6_14_punti", [] { return SchedaDalSeme(kAddizioni, 2, 25, 6, 33).correzione; },
     90, 14, 3},
    {"scheda_modificata", Modificata, 100, 12, 1},
    {"testo_vuoto", [] { return std::string(); }, 100, 12, 1},
};

class LavoroStampato : public StampaSulServer, public ::testing::WithParamInterface<CasoStampa> {};

TEST_P(LavoroStampato, ERigaPerRigaIlTestoSpezzato) {
    const CasoStampa& caso = GetParam();
    const std::string testo = caso.testo();
    const QByteArray lavoro = StampaELeggi(testo, caso.larghezza, caso.punti);
    ASSERT_FALSE(lavoro.isEmpty());
    EXPECT_TRUE(m_messaggi.richieste.empty()) << "una stampa riuscita non mostra nulla";

    const auto pagine = PagineDi(lavoro);
    EXPECT_EQ(static_cast<int>(pagine.size()), caso.pagine);
    EXPECT_EQ(ConfrontaRighe(pagine, RigheAttese(SpezzaRighe(testo, caso.larghezza))), "");
    // An empty text leaves no words in the PDF, so there is no font or line height to check.
    if (!testo.empty()) {
        EXPECT_THAT(CaratteriDi(lavoro),
                    ElementsAre(SostitutoDi(kMsSansSerif).remove(' ').toStdString()));
        // The page count above doesn't stop the test when it is wrong, so at() throws on a job
        // with no pages where [] would read outside the vector.
        for (const RigaStampata& riga : pagine.at(0)) {
            EXPECT_NEAR((riga.yMax - riga.yMin) / caso.punti, 1.117, 0.02) << riga.testo;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Testi, LavoroStampato, ::testing::ValuesIn(kCasi),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST_F(StampaSulServer, SeiColonneSpezzanoLeRigheComeSpezzaRighe) {
    const Scheda scheda = SchedaDalSeme(kAddizioni, 2, 3, 6, 41);
    const QByteArray lavoro = StampaELeggi(scheda.scheda, 100, 12);
    const auto pagine = PagineDi(lavoro);
    ASSERT_EQ(pagine.size(), 1u);
    // The instruction, then each row of six exercises over two printed lines.
    EXPECT_EQ(pagine[0].size(), 1u + 3 * 2);
    EXPECT_EQ(ConfrontaRighe(pagine, RigheAttese(SpezzaRighe(scheda.scheda, 100))), "");
}

// ------------------------------------------------------------------------------- faults

struct CasoGuasto {
    const char* nome;
    // Called inside the test, so the fault starts there and lasts as long as the Guasto returned
    // is held.
    std::function<Guasto()> guasto;
    const char* messaggio;  // the whole message, as the teacher reads it
    bool inCoda;            // the job waits in the paused queue instead of being lost
};

void PrintTo(const CasoGuasto& caso, std::ostream* os) { *os << caso.nome; }

Guasto SocketSenzaServer() {
    struct Insieme {
        // The folder is declared first because altrove builds its socket path from it. Members are
        // destroyed in the reverse order, so altrove goes before the folder is removed. The folder
        // is new and empty: no server listens at that path.
        QTemporaryDir vuota;
        ServerAltrove altrove{(vuota.path() + "/cups.sock").toStdString()};
    };
    return std::make_shared<Insieme>();
}

Guasto PortaSenzaServer() {
    struct Insieme {
        IndirizzoMuto muto;
        ServerAltrove altrove{muto.Indirizzo()};
    };
    return std::make_shared<Insieme>();
}

// No file can be made for the pages: the temporary folder is a plain file (even root cannot
// create a file inside it).
Guasto SenzaCartellaTemporanea() {
    struct Insieme {
        QTemporaryFile finta;
        // Read by the member initialiser, before the constructor's body changes the variable.
        QByteArray prima = qgetenv("TMPDIR");
        Insieme() {
            // If this throws, the destructor doesn't run, and it needn't: TMPDIR hasn't been
            // changed yet. For the same reason the file itself is created in the usual temporary
            // folder.
            if (!finta.open()) throw std::runtime_error("impossibile creare un file temporaneo");
            qputenv("TMPDIR", QFile::encodeName(finta.fileName()));
        }
        ~Insieme() {
            // qgetenv gives a null array when the variable wasn't set. That case is put back by
            // removing it, as an empty TMPDIR isn't the same as none.
            if (prima.isNull()) {
                qunsetenv("TMPDIR");
            } else {
                qputenv("TMPDIR", prima);
            }
        }
    };
    return std::make_shared<Insieme>();
}

constexpr const char* kNonRisponde =
    "Il servizio di stampa non risponde: la scheda non è stata stampata.";

// Whatever way the server fails to answer, the teacher reads the same message. The paused queue is
// the one case that keeps the job, and its text says so in place of announcing a sheet that was
// not printed.
const CasoGuasto kGuasti[] = {
    {"nessuna_stampante", NessunaStampante,
     "Non c'è una stampante predefinita: la scheda non è stata stampata.", false},
    {"server_irraggiungibile_socket", SocketSenzaServer, kNonRisponde, false},
    {"server_irraggiungibile_porta", PortaSenzaServer, kNonRisponde, false},
    {"server_che_non_risponde", ServerMuto, kNonRisponde, false},
    {"server_che_si_ferma_sul_lavoro", ServerCheSiFermaAllaStampa, kNonRisponde, false},
    {"coda_che_rifiuta", [] { return Guasto(std::make_shared<CodaCheRifiuta>()); },
     "La stampante «schede-prova» ha rifiutato il lavoro: la scheda non è stata stampata.", false},
    {"stampante_in_pausa", [] { return Guasto(std::make_shared<CodaInPausa>()); },
     "La stampante «schede-prova» è in pausa: la scheda attende nella sua coda e sarà stampata "
     "quando la stampante riprenderà.",
     true},
    {"cartella_temporanea_mancante", SenzaCartellaTemporanea,
     "Non è stato possibile preparare le pagine: la scheda non è stata stampata.", false},
};

class GuastoDiStampa : public StampaSulServer, public ::testing::WithParamInterface<CasoGuasto> {};

TEST_P(GuastoDiStampa, LoDiceEPoiSiStampaDiNuovo) {
    const CasoGuasto& caso = GetParam();
    const std::string testo = SchedaDalSeme(kAddizioni, 2, 5, 2, 51).scheda;
    {
        // Set up before the clock starts, so the time measured is that of Stampa alone. The end of
        // the block ends the fault: what follows runs on the restored server.
        const Guasto guasto = caso.guasto();
        const auto inizio = std::chrono::steady_clock::now();
        m_servizio.Stampa(testo, 100, 12, &m_finestra);
        // The window waits on the print server a few seconds at most, whatever it does.
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, kAttesaMassima);

        ASSERT_EQ(m_messaggi.richieste.size(), 1u) << "il guasto non è stato detto";
        const auto& messaggio = m_messaggi.richieste[0];
        EXPECT_EQ(messaggio.titolo, kTitoloProgramma);
        EXPECT_EQ(messaggio.padre, &m_finestra);
        EXPECT_EQ(messaggio.testo.toStdString(), caso.messaggio);
        // Counted while the queue is still paused, since the job must be gone once the fault ends.
        if (caso.inCoda) {
            EXPECT_EQ(LavoriInCoda(), 1) << "la scheda non aspetta nella coda";
        }
    }
    // Holds for the paused queue too: ending that fault has to take away the job it was keeping,
    // or the sheet would be printed when the queue resumes.
    EXPECT_EQ(LavoriInCoda(), 0);
    // Whatever the fault did, nothing reached the printer ...
    EXPECT_EQ(AttendiLavoro(m_prima, 200ms), std::nullopt);
    EXPECT_EQ(ServerDiProvaPronto(), "") << "la coda non è tornata com'era";
    // ... and with the fault gone the same service prints again, silently.
    const QByteArray lavoro = StampaELeggi(testo, 100, 12);
    EXPECT_EQ(m_messaggi.richieste.size(), 1u);
    EXPECT_EQ(ConfrontaRighe(PagineDi(lavoro), RigheAttese(SpezzaRighe(testo, 100))), "");
}

INSTANTIATE_TEST_SUITE_P(Guasti, GuastoDiStampa, ::testing::ValuesIn(kGuasti),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

// ------------------------------------------------------------- a PDF file to a chosen printer

// A sheet's pages as a PDF file, as the program would hand it to the printer.
class FilePdf {
  public:
    explicit FilePdf(const std::string& testo) : m_file(QDir::tempPath() + "/prova-XXXXXX.pdf") {
        const QByteArray pdf =
            QByteArray::fromStdString(pagine::PdfDellaStampa({SpezzaRighe(testo, 100)}, 12));
        // The conditions run left to right, with the flush last: the file is handed on by name, so
        // the whole PDF must have left the buffer. A short write counts as a failure. It throws
        // because GoogleTest's ASSERT macros can't be used in a constructor.
        if (pdf.isEmpty() || !m_file.open() || m_file.write(pdf) != pdf.size() || !m_file.flush()) {
            throw std::runtime_error("impossibile scrivere il PDF di prova");
        }
    }
    // Good while this object lives: QTemporaryFile deletes the file with it, so the tests keep
    // their FilePdf to the end.
    QString Percorso() const { return m_file.fileName(); }

  private:
    QTemporaryFile m_file;
};

struct CasoPdf {
    const char* nome;
    const char* stampante;  // "" for the default one
    int copie;
};

void PrintTo(const CasoPdf& caso, std::ostream* os) { *os << caso.nome; }

class PdfSullaStampante : public StampaSulServer, public ::testing::WithParamInterface<CasoPdf> {};

TEST_P(PdfSullaStampante, ArrivaConLeSueCopieEIlSuoTitolo) {
    const CasoPdf& caso = GetParam();
    const std::string testo = SchedaDalSeme(kAddizioni, 2, 5, 2, 61).scheda;
    const FilePdf file(testo);
    // The last job number before sending. Requiring a higher one afterwards shows that the
    // attributes read belong to this job and not to an earlier one.
    const int prima = UltimoLavoro();

    const auto risultato = StampanteDiSistema::InviaFilePdf(
        file.Percorso(), QString::fromUtf8(caso.stampante), caso.copie);
    EXPECT_EQ(risultato.esito, EsitoStampa::Stampata);
    EXPECT_EQ(risultato.stampante.toStdString(), kCodaDiProva);

    const QByteArray lavoro = Lavoro();
    // Even at 40 copies the pages are those of a single set: the number travels as an attribute of
    // the job, not as repeated pages.
    EXPECT_EQ(ConfrontaRighe(PagineDi(lavoro), RigheAttese(SpezzaRighe(testo, 100))), "");
    const int numero = UltimoLavoro();
    ASSERT_GT(numero, prima);
    const AttributiLavoro attributi = AttributiDelLavoro(numero);
    EXPECT_EQ(attributi.copie, caso.copie);
    // A set of sheets stays a set: each copy whole, one after the other.
    EXPECT_EQ(attributi.copieIntere, caso.copie > 1);
    EXPECT_EQ(attributi.nome, "Scheda di matematica");
    EXPECT_EQ(attributi.coda, kCodaDiProva);
}

const CasoPdf kCasiPdf[] = {
    {"predefinita_una_copia", "", 1},
    {"per_nome_tre_copie", kCodaDiProva, 3},
    {"predefinita_quaranta_copie", "", 40},
};

INSTANTIATE_TEST_SUITE_P(Pdf, PdfSullaStampante, ::testing::ValuesIn(kCasiPdf),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

struct CasoPdfGuasto {
    const char* nome;
    std::function<Guasto()> guasto;
    const char* stampante;
    bool fileMancante;
    EsitoStampa esito;
    const char* messaggio;  // what MessaggioDiStampa says of it
};

void PrintTo(const CasoPdfGuasto& caso, std::ostream* os) { *os << caso.nome; }

// The default printer named by the user's environment, on a server that never answers: libcups'
// look-up of a named default goes on to search for it when the server is silent.
Guasto ServerMutoConLpdest() {
    struct Insieme {
        // Saved before the constructor's body sets LPDEST. The silent server starts as the next
        // member, so an exception there leaves the variable as it was; on the way out the variable
        // is restored first and the server goes after.
        QByteArray prima = qgetenv("LPDEST");
        Guasto muto = ServerMuto();
        Insieme() { qputenv("LPDEST", kCodaDiProva); }
        ~Insieme() {
            if (prima.isNull()) {
                qunsetenv("LPDEST");
            } else {
                qputenv("LPDEST", prima);
            }
        }
    };
    return std::make_shared<Insieme>();
}

// An empty Guasto leaves the server working: there the trouble is in the request, a queue that
// doesn't exist or a file that isn't there. The silent, hanging and dripping servers are each
// tried with the printer named and with the default one.
const CasoPdfGuasto kPdfGuasti[] = {
    {"stampante_che_non_c_e", [] { return Guasto(); }, "nessuna-coda-con-questo-nome", false,
     EsitoStampa::StampanteAssente,
     "La stampante «nessuna-coda-con-questo-nome» non c'è più: la scheda non è stata stampata."},
    {"server_che_non_risponde_per_nome", ServerMuto, kCodaDiProva, false,
     EsitoStampa::ServizioIrraggiungibile, kNonRisponde},
    {"server_che_non_risponde_predefinita", ServerMuto, "", false,
     EsitoStampa::ServizioIrraggiungibile, kNonRisponde},
    {"server_che_non_risponde_predefinita_da_lpdest", ServerMutoConLpdest, "", false,
     EsitoStampa::ServizioIrraggiungibile, kNonRisponde},
    {"server_che_si_ferma_sul_lavoro_per_nome", ServerCheSiFermaAllaStampa, kCodaDiProva, false,
     EsitoStampa::ServizioIrraggiungibile, kNonRisponde},
    {"server_che_si_ferma_sul_lavoro_predefinita", ServerCheSiFermaAllaStampa, "", false,
     EsitoStampa::ServizioIrraggiungibile, kNonRisponde},
    {"server_che_gocciola_per_nome", ServerCheGocciola, kCodaDiProva, false,
     EsitoStampa::ServizioIrraggiungibile, kNonRisponde},
    {"server_che_gocciola_predefinita", ServerCheGocciola, "", false,
     EsitoStampa::ServizioIrraggiungibile, kNonRisponde},
    {"nessuna_stampante_predefinita", NessunaStampante, "", false, EsitoStampa::NessunaStampante,
     "Non c'è una stampante predefinita: la scheda non è stata stampata."},
    {"file_che_non_c_e", [] { return Guasto(); }, kCodaDiProva, true, EsitoStampa::NonPreparata,
     "Non è stato possibile preparare le pagine: la scheda non è stata stampata."},
};

class PdfNonStampato : public StampaSulServer,
                       public ::testing::WithParamInterface<CasoPdfGuasto> {};

TEST_P(PdfNonStampato, DiceCheCosaNonVaEInTempo) {
    const CasoPdfGuasto& caso = GetParam();
    const FilePdf file(SchedaDalSeme(kAddizioni, 2, 5, 2, 71).scheda);
    // The suffix makes a name next to the real file at which nothing exists; the real one stays,
    // so this case differs from the others by its path alone.
    const QString percorso =
        caso.fileMancante ? file.Percorso() + QStringLiteral(".manca") : file.Percorso();
    {
        const Guasto guasto = caso.guasto();
        const auto inizio = std::chrono::steady_clock::now();
        const auto risultato =
            StampanteDiSistema::InviaFilePdf(percorso, QString::fromUtf8(caso.stampante), 2);
        const auto attesa = std::chrono::steady_clock::now() - inizio;
        // The dripping server is recognised by how its case is named, and has a time limit of its
        // own: a case renamed without this prefix would be measured against kAttesaMassima.
        const bool goccia = std::string_view(caso.nome).starts_with("server_che_gocciola");
        EXPECT_LT(attesa, goccia ? kAttesaMassimaGoccia : kAttesaMassima);
        if (goccia) {
            std::printf("attesa sul server che gocciola: %lld ms\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::milliseconds>(attesa).count()));
        }
        EXPECT_EQ(risultato.esito, caso.esito);
        // The text is built from the outcome and the printer's name in the result, so this also
        // checks that InviaFilePdf gives back the name asked for when there is no such queue.
        EXPECT_EQ(MessaggioDiStampa(risultato.esito, risultato.stampante).toStdString(),
                  caso.messaggio);
    }
    // Checked with the server restored: a job that was reported as failed must not be left waiting
    // to print later.
    EXPECT_EQ(LavoriInCoda(), 0);
    EXPECT_EQ(AttendiLavoro(m_prima, 200ms), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Guasti, PdfNonStampato, ::testing::ValuesIn(kPdfGuasti),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

// The server that hangs after telling where the printer is does hang on the job itself, its
// title and pages sent, whichever way the printer was chosen.
class LavoroAppeso : public StampaSulServer, public ::testing::WithParamInterface<const char*> {};

TEST_P(LavoroAppeso, SiFermaDopoAverRicevutoIlLavoro) {
    const FilePdf file(SchedaDalSeme(kAddizioni, 2, 5, 2, 73).scheda);
    const auto server = ServerAppeso(1);
    const auto risultato = StampanteDiSistema::InviaFilePdf(file.Percorso(), GetParam(), 1);
    EXPECT_EQ(risultato.esito, EsitoStampa::ServizioIrraggiungibile);
    EXPECT_EQ(server->Accettate(), 1) << "una sola connessione per la ricerca e per il lavoro";
    // A server that hung earlier could give the same outcome, so this looks at what it had
    // received: the job's title and the "%PDF" that begins the file.
    EXPECT_THAT(server->Trattenuto(), AllOf(HasSubstr("Scheda di matematica"), HasSubstr("%PDF")));
}

INSTANTIATE_TEST_SUITE_P(Stampanti, LavoroAppeso, ::testing::Values("", kCodaDiProva),
                         [](const auto& parametro) {
                             // The first character tells the cases apart: for "" it is the
                             // terminating zero, which counts as false.
                             return std::string(*parametro.param ? "per_nome" : "predefinita");
                         });

}  // namespace
}  // namespace schede::test
