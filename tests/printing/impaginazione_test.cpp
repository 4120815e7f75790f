// SPDX-License-Identifier: GPL-3.0-or-later

// The direct print's PDF read back: the printed lines are the wrapped text, one line spacing
// apart from the top of the page, in the pinned font at the asked size, going on to new
// pages; each text starts a page of its own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <functional>
#include <regex>
#include <string>

#include "desktop/qt/caratteri.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/spezza_righe.h"
#include "engine/drawing/pdf_stampa.h"
#include "engine/exercises/finestre.h"
#include "tests/support/banco.h"
#include "tests/support/leggi_pdf.h"
#include "tests/support/supporto_stampa.h"
#include "tests/support/testo_scheda.h"

namespace schede::test {
namespace {

using ::testing::ElementsAre;

// The margin is 15 mm: 15 / 25.4 * 72 is about 42.5 points, the unit of the coordinates read back
// from the PDF.
constexpr double kMargineAlto = 15 / 25.4 * 72;  // points
constexpr double kAltezzaA4 = 842;

// Nothing is wrapped here: a caller that wants the program's line breaks passes its text through
// SpezzaRighe first, and one that passes raw text tests how the PDF itself cuts lines too wide for
// the paper.
QByteArray PdfDi(const std::vector<std::string>& testi, int punti) {
    return QByteArray::fromStdString(pagine::PdfDellaStampa(testi, punti));
}

// The pinned substitute as a PDF names it.
std::string CarattereAtteso() { return SostitutoDi(kMsSansSerif).remove(' ').toStdString(); }

class Impaginazione : public ::testing::Test {
  protected:
    void SetUp() override { ApplicazioneQt(); }
};

// The text is a function, not a string, so each sheet is generated when its test runs and not
// while the static tables are being filled.
struct CasoTesto {
    const char* nome;
    std::function<std::string()> testo;
    int larghezza;
};

// GoogleTest finds this by argument type and shows the case's name; without it a failure would
// print the raw bytes of the struct.
void PrintTo(const CasoTesto& caso, std::ostream* os) { *os << caso.nome; }

std::string Modificata() {
    // The teacher fills a blank, adds a line with accents and pastes a word longer than a line.
    std::string testo = SchedaDalSeme(kAddizioni, 2, 5, 3, 7).scheda;
    // The first blank grows from three characters to four, so its row is one longer than the
    // generator made it. The sheet must hold a "___": otherwise find gives npos and replace throws
    // std::out_of_range.
    testo.replace(testo.find("___"), 3, "12,6");
    testo += "Nome: Niccolò è già qui, però   fa caldo\r\n";
    testo += std::string(150, 'i') + " fine\r\n";
    return testo;
}

const CasoTesto kTesti[] = {
    {"scheda_5x2", [] { return SchedaDalSeme(kAddizioni, 2, 5, 2, 1).scheda; }, 100},
    {"scheda_25x6_due_pagine", [] { return SchedaDalSeme(kAddizioni, 2, 25, 6, 2).scheda; }, 100},
    {"correzione_25x6", [] { return SchedaDalSeme(kAddizioni, 2, 25, 6, 3).correzione; }, 90},
    {"scheda_modificata", Modificata, 100},
    {"a_capo_cr_o_lf_isolati", [] { return std::string("uno\rdue\ntre\r\n\nquattro"); }, 100},
    {"testo_di_soli_spazi", [] { return std::string("      "); }, 100},
};

class LineeStampate : public Impaginazione, public ::testing::WithParamInterface<CasoTesto> {};

TEST_P(LineeStampate, SonoLeRigheDelTestoSpezzato) {
    const std::string spezzato = SpezzaRighe(GetParam().testo(), GetParam().larghezza);
    const auto pagine = PagineDi(PdfDi({spezzato}, 12));
    ASSERT_FALSE(pagine.empty());
    EXPECT_EQ(ConfrontaRighe(pagine, RigheAttese(spezzato)), "");
    // The first line of the text (blank or not) sits at the top margin.
    const auto attese = RigheAttese(spezzato);
    if (attese.size() >= 2 && !pagine[0].empty()) {
        // Blank lines leave nothing in the PDF, so the distance between the first two printed
        // lines is divided by the number of lines it spans. With indices 0 and 2 and 30 points
        // between them, the spacing is 15.
        const double passo =
            (pagine[0][1].yMin - pagine[0][0].yMin) / (attese[1].indice - attese[0].indice);
        const double cima = pagine[0][0].yMin - attese[0].indice * passo;
        EXPECT_NEAR(cima, kMargineAlto, 5) << "la prima riga non parte dall'alto della pagina";
    }
}

INSTANTIATE_TEST_SUITE_P(Testi, LineeStampate, ::testing::ValuesIn(kTesti),
                         [](const auto& parametro) { return std::string(parametro.param.nome); });

TEST_F(Impaginazione, UnaRigaDiSeiColonneSiSpezzaDoveDiceSpezzaRighe) {
    const Scheda scheda = SchedaDalSeme(kAddizioni, 2, 3, 6, 11);
    const std::string riga = Scomponi(scheda.scheda).righe.at(0);
    // Makes sure the seed gives a row that really has to be broken.
    ASSERT_GT(riga.size() + 4, 101u) << "la riga di prova non supera il limite";
    const std::string spezzato = SpezzaRighe(scheda.scheda, 100);
    const auto pagine = PagineDi(PdfDi({spezzato}, 12));
    ASSERT_EQ(pagine.size(), 1u);
    // Header (instruction) and then each row of 6 cells on two printed lines.
    ASSERT_EQ(pagine[0].size(), 1u + 3 * 2);
    std::string unite = pagine[0][1].testo + " " + pagine[0][2].testo;
    // The sheet pads its columns with runs of spaces, which the lines read back don't keep. Runs
    // become one space first; after that a single space at either end is the most there can be,
    // and the next pattern removes it.
    std::string attesa = std::regex_replace(riga, std::regex(" +"), " ");
    attesa = std::regex_replace(attesa, std::regex("^ | $"), "");
    EXPECT_EQ(unite, attesa) << "le due righe stampate non rifanno la riga della scheda";
    EXPECT_EQ(ConfrontaRighe(pagine, RigheAttese(spezzato)), "");
}

// Leaves the characters in their order without blanks or line ends, so texts cut at different
// places compare equal while a lost or repeated character still shows. The bytes of accented UTF-8
// letters are not touched.
std::string SenzaSpazi(std::string testo) {
    std::erase_if(testo, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    return testo;
}

TEST_F(Impaginazione, UnaRigaPiuLargaDellaCartaContinuaSottoSenzaPerdereNulla) {
    // Not passed through SpezzaRighe, so what divides these lines is the width of the paper.
    std::string testo;
    for (int i = 0; i < 14; ++i) testo += "parole ";   // wide at 14 points: cut at a space
    testo += "\r\n" + std::string(101, 'M') + "\r\n";  // one word: cut inside it
    const auto pagine = PagineDi(PdfDi({testo}, 14));
    ASSERT_EQ(pagine.size(), 1u);
    ASSERT_GE(pagine[0].size(), 4u) << "le righe troppo larghe non sono state divise";
    std::string stampato;
    for (const RigaStampata& riga : pagine[0]) {
        stampato += riga.testo;
        // The right limit is the 595 points of an A4 page less 10 mm, about 566.7, with half a
        // point of tolerance.
        EXPECT_LT(riga.xMax, 595 - 10 / 25.4 * 72 + 0.5) << riga.testo << " esce dalla carta";
    }
    EXPECT_EQ(SenzaSpazi(stampato), SenzaSpazi(testo));
    // The cut at a space leaves whole words on both lines.
    EXPECT_THAT(pagine[0][0].testo, ::testing::MatchesRegex("(parole )*parole"));
    EXPECT_THAT(pagine[0][1].testo, ::testing::MatchesRegex("(parole )*parole"));
}

// Every kind of every window, at its widest: 25 rows of 6 exercises.
struct Tipo {
    Area finestra;
    int tipo;
};

void PrintTo(const Tipo& t, std::ostream* os) { *os << Finestra(t.finestra).area << "_" << t.tipo; }

// Runs while the tests are being registered, before any SetUp. Kinds count from 1 up to and
// including Tipi(), so a kind added to a window gets its tests with no change here.
std::vector<Tipo> TuttiITipi() {
    std::vector<Tipo> tipi;
    for (std::size_t f = 0; f < kAree; ++f) {
        const auto area = static_cast<Area>(f);
        for (int t = 1; t <= Finestra(area).Tipi(); ++t) tipi.push_back({area, t});
    }
    return tipi;
}

Scheda SchedaVera(const Tipo& t, std::uint64_t seme) {
    return SchedaDalSeme(t.finestra, t.tipo, 25, 6, seme);
}

class OgniTipo : public Impaginazione, public ::testing::WithParamInterface<Tipo> {};

// At 10 and 12 points every row of every kind fits the paper as SpezzaRighe cut it.
TEST_P(OgniTipo, AFinoA12PuntiLeRigheSonoQuelleDiSpezzaRighe) {
    // The seed is not fixed in the test, so the failure messages carry it: it is needed to build
    // the failing sheet again.
    const std::uint64_t seme = SemeDallOrologio();
    const Scheda scheda = SchedaVera(GetParam(), seme);
    ASSERT_FALSE(scheda.scheda.empty()) << "tipo senza generatore";
    // The sheet is wrapped at 100 and its correction at 90, each in a PDF of its own. Printing at
    // 12 points covers 10 as well, since the same characters are narrower there.
    for (const auto& [testo, larghezza] :
         {std::pair{scheda.scheda, 100}, {scheda.correzione, 90}}) {
        const std::string spezzato = SpezzaRighe(testo, larghezza);
        EXPECT_EQ(ConfrontaRighe(PagineDi(PdfDi({spezzato}, 12)), RigheAttese(spezzato)), "")
            << "larghezza " << larghezza << ", seme " << seme;
    }
}

// At 14 points some rows are wider than the paper: they go on below, and nothing is lost.
TEST_P(OgniTipo, A14PuntiNienteEsceDallaCartaENienteSiPerde) {
    const std::uint64_t seme = SemeDallOrologio();
    const Scheda scheda = SchedaVera(GetParam(), seme);
    ASSERT_FALSE(scheda.scheda.empty()) << "tipo senza generatore";
    for (const auto& [testo, larghezza] :
         {std::pair{scheda.scheda, 100}, {scheda.correzione, 90}}) {
        std::string stampato;
        for (const auto& pagina : PagineDi(PdfDi({SpezzaRighe(testo, larghezza)}, 14))) {
            for (const RigaStampata& riga : pagina) {
                stampato += riga.testo;
                ASSERT_LT(riga.xMax, 595 - 10 / 25.4 * 72 + 0.5)
                    << riga.testo << " esce dalla carta; seme " << seme;
            }
        }
        EXPECT_EQ(SenzaSpazi(stampato), SenzaSpazi(testo))
            << "larghezza " << larghezza << ", seme " << seme;
    }
}

INSTANTIATE_TEST_SUITE_P(Tipi, OgniTipo, ::testing::ValuesIn(TuttiITipi()),
                         [](const auto& parametro) {
                             return std::string(FinestreStampa()[parametro.param.finestra].area) +
                                    "_" + std::to_string(parametro.param.tipo);
                         });

class Dimensione : public Impaginazione, public ::testing::WithParamInterface<int> {};

TEST_P(Dimensione, CarattereSostitutoAllaDimensioneInPunti) {
    const int punti = GetParam();
    const QByteArray pdf =
        PdfDi({SpezzaRighe(SchedaDalSeme(kAddizioni, 2, 5, 2, 4).scheda, 100)}, punti);
    EXPECT_THAT(CaratteriDi(pdf), ElementsAre(CarattereAtteso()));
    const auto pagine = PagineDi(pdf);
    ASSERT_FALSE(pagine.empty());
    ASSERT_GE(pagine[0].size(), 2u);
    // pdftotext gives each word the font's ascent plus descent: 1.117 em for Liberation Sans.
    for (const RigaStampata& riga : pagine[0]) {
        // At 12 points the box is about 13.4 points high. The tolerance is small enough to notice
        // one point: 11 printed for 12 would give 1.024.
        EXPECT_NEAR((riga.yMax - riga.yMin) / punti, 1.117, 0.02) << riga.testo;
    }
}

INSTANTIATE_TEST_SUITE_P(Punti, Dimensione, ::testing::Values(10, 12, 14),
                         [](const auto& parametro) {
                             return std::to_string(parametro.param) + "_punti";
                         });

std::string RigheNumerate(int quante) {
    std::string testo;
    for (int i = 1; i <= quante; ++i) testo += "riga " + std::to_string(i) + "\r\n";
    return testo;
}

TEST_F(Impaginazione, UnTestoLungoContinuaSullePagineSeguenti) {
    const std::string testo = RigheNumerate(120);
    const auto pagine = PagineDi(PdfDi({testo}, 14));
    // 120 lines on three pages mean that a page holds from 40 to 59 of them at this size.
    ASSERT_EQ(pagine.size(), 3u);
    EXPECT_EQ(ConfrontaRighe(pagine, RigheAttese(testo)), "");
    for (const auto& pagina : pagine) {
        ASSERT_FALSE(pagina.empty());
        EXPECT_NEAR(pagina.front().yMin, kMargineAlto, 5) << pagina.front().testo;
        EXPECT_LE(pagina.back().yMax, kAltezzaA4 - kMargineAlto) << pagina.back().testo;
    }
    // A page is full before the next one starts.
    const double passo = pagine[0][1].yMin - pagine[0][0].yMin;
    // One more line would have gone past the bottom margin, at about 799.5 points from the top.
    EXPECT_GT(pagine[0].back().yMax + passo, kAltezzaA4 - kMargineAlto);
}

TEST_F(Impaginazione, RigheVuoteInFondoNonApronoUnaPaginaBianca) {
    // Forty lines fit on one page at 14 points, eighty don't: trailing line ends that took up room
    // would open a second page.
    const auto pagine = PagineDi(PdfDi({RigheNumerate(40) + std::string(40, '\n')}, 14));
    EXPECT_EQ(pagine.size(), 1u);
}

TEST_F(Impaginazione, OgniTestoIniziaUnaPaginaNuova) {
    const Scheda scheda = SchedaDalSeme(kAddizioni, 2, 3, 2, 5);
    const std::string a = SpezzaRighe(scheda.scheda, 100);
    const std::string b = SpezzaRighe(scheda.correzione, 90);
    const auto pagine = PagineDi(PdfDi({a, b}, 12));
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_EQ(ConfrontaRighe({pagine[0]}, RigheAttese(a)), "");
    EXPECT_EQ(ConfrontaRighe({pagine[1]}, RigheAttese(b)), "");
}

TEST_F(Impaginazione, PagineA4) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(PdfDi({"uno\r\n"}, 12));
    // pdfinfo is another process and reads the file by name, so the bytes must have left this
    // program's buffer first.
    file.flush();
    const Uscita info = Esegui("pdfinfo", {file.fileName()});
    ASSERT_EQ(info.codice, 0) << info.errori;
    // A4 is 595.28 by 841.89 points, and the pattern also takes the size rounded to 595 by 842.
    EXPECT_THAT(info.testo, ::testing::ContainsRegex(
                                "Page size: +595(\\.[0-9]+)? x 84(2|1\\.[0-9]+) pts \\(A4\\)"));
    EXPECT_THAT(info.testo, ::testing::ContainsRegex("Pages: +1\n"));
}

}  // namespace
}  // namespace schede::test
