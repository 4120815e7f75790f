// SPDX-License-Identifier: GPL-3.0-or-later

// "come la stampa" keeps the pages the direct print has always made: the same words on the
// same pages and lines, each within half a point of its place. The places were read with
// `pdftotext -bbox` from the direct print's own PDF files (the printer's font through Qt's
// PDF writer) over every kind, many grids and the three sizes, and from texts the teacher
// edited (lines too wide for the paper, lone CR and LF, blank lines at a page's end); each
// case keeps the texts it was made from (stampa_diretta/NOME.testi, the sheets one after
// the other, separated by a form feed) and the words found (NOME.parole: page, left, top,
// right, word).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/layout/impaginazioni.h"
#include "tests/support/leggi_pdf.h"

namespace schede::pagine {
namespace {

using test::ParolaStampata;

constexpr double kScartoMassimo = 0.5;  // points

struct Parola {
    int pagina = 0;
    double xMin = 0, yMin = 0, xMax = 0;
    std::string testo;
};

std::string Leggi(const std::filesystem::path& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    if (!file) throw std::runtime_error("manca " + percorso.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> Testi(const std::string& tutto) {
    std::vector<std::string> testi;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = tutto.find('\f', inizio);
        testi.push_back(tutto.substr(inizio, fine - inizio));
        if (fine == std::string::npos) return testi;
        inizio = fine + 1;
    }
}

std::vector<Parola> Registrate(const std::filesystem::path& percorso) {
    std::istringstream righe(Leggi(percorso));
    std::vector<Parola> parole;
    Parola p;
    while (righe >> p.pagina >> p.xMin >> p.yMin >> p.xMax) {
        righe.get();
        std::getline(righe, p.testo);
        parole.push_back(p);
    }
    return parole;
}

std::vector<Parola> Lette(const std::vector<std::vector<ParolaStampata>>& pagine) {
    std::vector<Parola> parole;
    for (std::size_t i = 0; i < pagine.size(); ++i) {
        for (const ParolaStampata& w : pagine[i])
            parole.push_back({static_cast<int>(i), w.xMin, w.yMin, w.xMax, w.testo});
    }
    return parole;
}

// The words of each line, from left to right: a line is the words of a page whose tops are
// within a point of each other.
std::vector<std::vector<Parola>> Righe(std::vector<Parola> parole) {
    std::stable_sort(parole.begin(), parole.end(), [](const Parola& a, const Parola& b) {
        return a.pagina != b.pagina ? a.pagina < b.pagina : a.yMin < b.yMin;
    });
    std::vector<std::vector<Parola>> righe;
    for (const Parola& p : parole) {
        if (righe.empty() || righe.back().front().pagina != p.pagina ||
            std::abs(righe.back().front().yMin - p.yMin) >= 1)
            righe.emplace_back();
        righe.back().push_back(p);
    }
    for (auto& riga : righe) {
        std::sort(riga.begin(), riga.end(),
                  [](const Parola& a, const Parola& b) { return a.xMin < b.xMin; });
    }
    return righe;
}

// Empty when the two readings hold the same words on the same pages and lines, each within
// kScartoMassimo of the other at its start, top and end; else the first difference. Where
// one reader splits a run of letters that the other reads as one word (the two files space
// the glyphs by a hair differently), the pieces are joined before they are compared.
std::string Confronta(const std::vector<Parola>& attese, const std::vector<Parola>& trovate,
                      double& scarto) {
    const auto a = Righe(attese);
    const auto b = Righe(trovate);
    if (a.size() != b.size())
        return std::to_string(a.size()) + " righe attese, " + std::to_string(b.size()) + " trovate";
    for (std::size_t r = 0; r < a.size(); ++r) {
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < a[r].size() && j < b[r].size()) {
            Parola x = a[r][i++];
            Parola y = b[r][j++];
            while (x.testo != y.testo) {
                if (y.testo.starts_with(x.testo) && i < a[r].size()) {
                    x.testo += a[r][i].testo;
                    x.xMax = a[r][i++].xMax;
                } else if (x.testo.starts_with(y.testo) && j < b[r].size()) {
                    y.testo += b[r][j].testo;
                    y.xMax = b[r][j++].xMax;
                } else {
                    return "pagina " + std::to_string(x.pagina + 1) + ": «" + x.testo +
                           "» attesa, «" + y.testo + "» trovata";
                }
            }
            if (x.pagina != y.pagina) return "«" + x.testo + "» su un'altra pagina";
            scarto = std::max({scarto, std::abs(x.xMin - y.xMin), std::abs(x.yMin - y.yMin),
                               std::abs(x.xMax - y.xMax)});
        }
        if (i < a[r].size() || j < b[r].size())
            return "la riga di «" + a[r].front().testo + "» ha altre parole";
    }
    return {};
}

std::vector<std::string> Casi() {
    std::vector<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(SCHEDE_STAMPA_DIRETTA)) {
        if (voce.path().extension() == ".testi") nomi.push_back(voce.path().stem().string());
    }
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

class StampaDiretta : public ::testing::TestWithParam<std::string> {};

TEST_P(StampaDiretta, OgniParolaAlSuoPosto) {
    const std::filesystem::path cartella(SCHEDE_STAMPA_DIRETTA);
    std::smatch punti;
    ASSERT_TRUE(std::regex_search(GetParam(), punti, std::regex("_([0-9]+)pt")));
    const MisuraCairo misura;
    const Pagine pagine = ImpaginaStampa(Testi(Leggi(cartella / (GetParam() + ".testi"))),
                                         std::stoi(punti[1]), misura);
    const std::string pdf = PdfDi(pagine);
    ASSERT_FALSE(pdf.empty());
    const auto letto = test::ParoleDi(QByteArray::fromStdString(pdf));
    const std::vector<Parola> attese = Registrate(cartella / (GetParam() + ".parole"));
    ASSERT_FALSE(attese.empty());
    EXPECT_EQ(static_cast<int>(letto.size()), attese.back().pagina + 1) << "pagine";
    double scarto = 0;
    EXPECT_EQ(Confronta(attese, Lette(letto), scarto), "");
    EXPECT_LE(scarto, kScartoMassimo);
    EXPECT_EQ(test::CaratteriDi(QByteArray::fromStdString(pdf)),
              std::vector<std::string>{"LiberationSans"});
}

INSTANTIATE_TEST_SUITE_P(Registrate, StampaDiretta, ::testing::ValuesIn(Casi()),
                         [](const auto& caso) { return caso.param; });

}  // namespace
}  // namespace schede::pagine
