// SPDX-License-Identifier: GPL-3.0-or-later

// schede-cli --impaginazione and --carattere: the refusals (exit code 2, an Italian message,
// no file), the tidy layout's pair of files at each size read back with pdftotext -bbox, and
// the same files again from the same seed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "engine/layout/colonna.h"
#include "tests/support/lancia.h"
#include "tests/support/leggi_pdf.h"
#include "tools/cli/riga_di_comando.h"

namespace schede::cli {
namespace {

using test::ParolaStampata;

std::vector<std::string> Sottrazioni(const std::vector<std::string>& altri) {
    std::vector<std::string> argomenti{"--area",  "sottrazioni", "--tipo",    "5",
                                       "--righe", "10",          "--colonne", "4"};
    argomenti.insert(argomenti.end(), altri.begin(), altri.end());
    return argomenti;
}

struct Rifiuto {
    const char* nome;
    std::vector<std::string> argomenti;  // after the area and kind; "@" is the PDF's path
    std::string messaggio;
};
void PrintTo(const Rifiuto& r, std::ostream* os) { *os << r.nome; }

class ImpaginazioneRifiutata : public testing::TestWithParam<Rifiuto> {};

TEST_P(ImpaginazioneRifiutata, ExitsWithTwoAnItalianMessageAndNoFile) {
    const QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    std::vector<std::string> argomenti = GetParam().argomenti;
    for (std::string& a : argomenti) {
        if (a == "@")
            a = QDir(cartella.path()).filePath(QStringLiteral("classe.pdf")).toStdString();
    }
    const test::EsitoCli esito = test::LanciaCli(argomenti);
    EXPECT_EQ(esito.codice, kUscitaUsoErrato);
    EXPECT_TRUE(esito.uscita.empty()) << esito.uscita;
    EXPECT_NE(esito.errori.find("schede-cli: " + GetParam().messaggio), std::string::npos)
        << esito.errori;
    EXPECT_TRUE(QDir(cartella.path()).isEmpty()) << "a file was written";
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ImpaginazioneRifiutata,
    testing::Values(
        Rifiuto{"LayoutWithoutPdf", Sottrazioni({"--impaginazione", "tabella"}),
                "l'opzione --impaginazione vale solo con --pdf"},
        Rifiuto{"SizeWithoutPdf", Sottrazioni({"--carattere", "grande"}),
                "l'opzione --carattere vale solo con --pdf"},
        Rifiuto{"LayoutWithoutItsValue", Sottrazioni({"--pdf", "@", "--impaginazione"}),
                "manca il valore dell'opzione --impaginazione"},
        Rifiuto{"SizeWithoutItsValue", Sottrazioni({"--pdf", "@", "--carattere"}),
                "manca il valore dell'opzione --carattere"},
        Rifiuto{"UnknownLayout", Sottrazioni({"--pdf", "@", "--impaginazione", "griglia"}),
                "l'impaginazione può essere tabella, colonna o stampa, non griglia"},
        Rifiuto{"UnknownSize", Sottrazioni({"--pdf", "@", "--carattere", "14"}),
                "il carattere può essere piccolo, medio o grande, non 14"},
        Rifiuto{"SizeInCapitals", Sottrazioni({"--pdf", "@", "--carattere", "Grande"}),
                "il carattere può essere piccolo, medio o grande, non Grande"},
        Rifiuto{"BadLayoutBesideAGoodSize",
                Sottrazioni({"--carattere", "piccolo", "--pdf", "@", "--impaginazione", ""}),
                "l'impaginazione può essere tabella, colonna o stampa, non "},
        Rifiuto{"ColumnsForAKindNotInColumns",
                {"--area", "numeri", "--tipo", "1", "--pdf", "@", "--impaginazione", "colonna"},
                std::string(pagine::kColonnaNonAdatta)}),
    [](const testing::TestParamInfo<Rifiuto>& caso) { return caso.param.nome; });

// The two files of one run, word by word.
struct Coppia {
    std::vector<std::vector<ParolaStampata>> schede, correzioni;
};

class ImpaginazioneScritta : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_cartella.isValid()); }

    Coppia Scrivi(const std::string& nome, const std::vector<std::string>& opzioni) {
        const QString percorso = QDir(m_cartella.path()).filePath(QString::fromStdString(nome));
        std::vector<std::string> argomenti{"--pdf", percorso.toStdString()};
        argomenti.insert(argomenti.end(), opzioni.begin(), opzioni.end());
        const test::EsitoCli esito = test::LanciaCli(Sottrazioni(argomenti));
        EXPECT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
        EXPECT_TRUE(esito.errori.empty()) << esito.errori;
        const QString correzione = percorso.left(percorso.size() - 4) + "-correzione.pdf";
        return {test::ParoleDi(test::ContenutoDi(percorso)),
                test::ParoleDi(test::ContenutoDi(correzione))};
    }

    QTemporaryDir m_cartella;
};

std::vector<std::string> Testi(const std::vector<ParolaStampata>& parole, std::size_t quante) {
    std::vector<std::string> testi;
    for (std::size_t i = 0; i < quante && i < parole.size(); ++i) testi.push_back(parole[i].testo);
    return testi;
}

// The height pdftotext gives a word is the font's, in proportion to its size.
double Altezza(const ParolaStampata& parola) { return parola.yMax - parola.yMin; }

TEST_F(ImpaginazioneScritta, TheTidyLayoutOpensEachSheetAtEachSize) {
    const struct {
        const char* carattere;
        double punti;
    } grandezze[] = {{"piccolo", 10}, {"medio", 12}, {"grande", 14}};
    double altezzaPerPunto = 0;
    for (const auto& g : grandezze) {
        SCOPED_TRACE(g.carattere);
        const Coppia coppia =
            Scrivi(std::string(g.carattere) + ".pdf", {"--impaginazione", "tabella", "--carattere",
                                                       g.carattere, "--copie", "3", "--seme", "5"});
        ASSERT_FALSE(coppia.schede.empty());
        EXPECT_EQ(coppia.schede.size(), coppia.correzioni.size()) << "the same pages";
        int aperte = 0;
        for (std::size_t p = 0; p < coppia.schede.size(); ++p) {
            const auto& scheda = coppia.schede[p];
            if (scheda.empty() || scheda.front().testo != "Nome") continue;
            ++aperte;
            const std::string k = std::to_string(aperte);
            EXPECT_EQ(Testi(scheda, 10), (std::vector<std::string>{
                                             "Nome", "____________________", "Classe", "________",
                                             "Data", "______________", "Scheda", k, "di", "3"}));
            ASSERT_LT(p, coppia.correzioni.size());
            EXPECT_EQ(Testi(coppia.correzioni[p], 5),
                      (std::vector<std::string>{"CORREZIONE", "Scheda", k, "di", "3"}));
            const double perPunto = Altezza(scheda.front()) / g.punti;
            if (altezzaPerPunto == 0) altezzaPerPunto = perPunto;
            EXPECT_NEAR(perPunto, altezzaPerPunto, 0.01) << "not drawn at " << g.punti << " pt";
        }
        EXPECT_EQ(aperte, 3);
    }
}

bool StesseParole(const std::vector<std::vector<ParolaStampata>>& a,
                  const std::vector<std::vector<ParolaStampata>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t p = 0; p < a.size(); ++p) {
        if (a[p].size() != b[p].size()) return false;
        for (std::size_t i = 0; i < a[p].size(); ++i) {
            const ParolaStampata &x = a[p][i], &y = b[p][i];
            if (x.testo != y.testo || x.xMin != y.xMin || x.yMin != y.yMin || x.xMax != y.xMax)
                return false;
        }
    }
    return true;
}

TEST_F(ImpaginazioneScritta, TheSameSeedGivesTheSameWordsInTheSamePlaces) {
    const std::vector<std::string> opzioni{"--impaginazione", "tabella", "--copie", "2"};
    auto conSeme = [&](const char* seme) {
        auto o = opzioni;
        o.insert(o.end(), {"--seme", seme});
        return o;
    };
    const Coppia uno = Scrivi("uno.pdf", conSeme("21"));
    const Coppia due = Scrivi("due.pdf", conSeme("21"));
    const Coppia tre = Scrivi("tre.pdf", conSeme("22"));
    EXPECT_TRUE(StesseParole(uno.schede, due.schede));
    EXPECT_TRUE(StesseParole(uno.correzioni, due.correzioni));
    EXPECT_FALSE(StesseParole(uno.schede, tre.schede));
    EXPECT_FALSE(StesseParole(uno.correzioni, tre.correzioni));
}

// The page a class can use is the default; the printer's own layout is asked for by name.
TEST_F(ImpaginazioneScritta, TabellaIsTheDefaultAndStampaTakesTheSize) {
    const Coppia senza = Scrivi("senza.pdf", {"--seme", "3"});
    const Coppia tabella = Scrivi("tabella.pdf", {"--seme", "3", "--impaginazione", "tabella"});
    const Coppia stampa = Scrivi("stampa.pdf", {"--seme", "3", "--impaginazione", "stampa"});
    const Coppia grande =
        Scrivi("grande.pdf", {"--seme", "3", "--impaginazione", "stampa", "--carattere", "grande"});
    EXPECT_TRUE(StesseParole(senza.schede, tabella.schede));
    EXPECT_TRUE(StesseParole(senza.correzioni, tabella.correzioni));
    EXPECT_FALSE(StesseParole(senza.schede, stampa.schede));
    ASSERT_FALSE(stampa.schede.empty());
    ASSERT_FALSE(grande.schede.empty());
    ASSERT_FALSE(stampa.schede.front().empty());
    ASSERT_FALSE(grande.schede.front().empty());
    // Today's layout, no name line: at 14 points instead of 12.
    EXPECT_NE(stampa.schede.front().front().testo, "Nome");
    EXPECT_NEAR(Altezza(grande.schede.front().front()) / Altezza(stampa.schede.front().front()),
                14.0 / 12.0, 0.02);
}

}  // namespace
}  // namespace schede::cli
