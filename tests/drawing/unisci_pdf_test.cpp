// SPDX-License-Identifier: GPL-3.0-or-later

// PDF files written in parts and joined: the pages in order with their words where they were,
// one catalogue, and parts that are not as our writer makes them refused whole.

#include "engine/drawing/unisci_pdf.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "engine/drawing/pdf_cairo.h"
#include "tests/support/leggi_pdf.h"

namespace schede::pagine {
namespace {

const std::string kCreato = "2026-12-31T08:03:34Z";

// `quante` pages, each with one bold word "<nome><n>" and a rule.
std::string Documento(const std::string& nome, int quante) {
    Pagine pagine;
    pagine.quante = quante;
    for (int p = 0; p < quante; ++p) {
        pagine.scritte.push_back({p, 20, 30.0 + p, 14, nome + std::to_string(p + 1), p % 2 == 0});
        pagine.linee.push_back({p, 20, 40, 100, 40, 0.3, 0x808080});
    }
    return PdfDi(pagine, kCreato);
}

std::vector<std::string> Parole(const std::string& pdf) {
    std::vector<std::string> parole;
    for (const auto& pagina : test::ParoleDi(QByteArray::fromStdString(pdf))) {
        for (const auto& parola : pagina) parole.push_back(parola.testo);
        parole.push_back("|");
    }
    return parole;
}

std::size_t Volte(const std::string& testo, const std::string& cosa) {
    std::size_t n = 0;
    for (auto k = testo.find(cosa); k != std::string::npos; k = testo.find(cosa, k + 1)) ++n;
    return n;
}

TEST(UnisciPdf, LePagineDiOgniParteInOrdineConUnSoloCatalogo) {
    const std::string a = Documento("alfa", 3);
    const std::string b = Documento("beta", 2);
    const std::string uno = UnisciPdf({a, b, a});
    ASSERT_FALSE(uno.empty());
    const std::vector<std::string> attese = {"alfa1", "|", "alfa2", "|", "alfa3", "|",
                                             "beta1", "|", "beta2", "|", "alfa1", "|",
                                             "alfa2", "|", "alfa3", "|"};
    EXPECT_EQ(Parole(uno), attese);
    // Each word where it was in its own part.
    const auto letto = test::ParoleDi(QByteArray::fromStdString(uno));
    const auto soloB = test::ParoleDi(QByteArray::fromStdString(b));
    ASSERT_EQ(letto.size(), 8u);
    EXPECT_DOUBLE_EQ(letto[4][0].xMin, soloB[1][0].xMin);
    EXPECT_DOUBLE_EQ(letto[4][0].yMax, soloB[1][0].yMax);
    EXPECT_EQ(Volte(uno, "/Type /Catalog"), 1u);
    EXPECT_EQ(Volte(uno, "/Type /Pages"), 1u);
    EXPECT_EQ(Volte(uno, "/Creator (schede)"), 1u);
    EXPECT_EQ(Volte(uno, "%%EOF"), 1u);
    // One part alone comes out as the same document.
    EXPECT_EQ(Parole(UnisciPdf({b})), Parole(b));
}

TEST(UnisciPdf, NeiTestiINumeriRestanoComeSono) {
    std::string a = Documento("alfa", 2);
    // Same length, so every offset stays right: a string that looks like a reference.
    const auto k = a.find("/Creator (schede)");
    ASSERT_NE(k, std::string::npos);
    a.replace(k, 17, "/Creator (10 0 R)");
    const std::string uno = UnisciPdf({a, Documento("beta", 1)});
    ASSERT_FALSE(uno.empty());
    EXPECT_EQ(Volte(uno, "/Creator (10 0 R)"), 1u);
    EXPECT_EQ(Parole(uno), (std::vector<std::string>{"alfa1", "|", "alfa2", "|", "beta1", "|"}));
}

TEST(UnisciPdf, UnaParteNonComeLaScriviamoNonSiUnisce) {
    const std::string buona = Documento("alfa", 2);
    const auto Sostituisci = [&buona](const std::string& da, const std::string& a) {
        std::string s = buona;
        const auto k = s.find(da);
        EXPECT_NE(k, std::string::npos) << da;
        if (k != std::string::npos) s.replace(k, da.size(), a);
        return s;
    };
    const std::string xref = buona.substr(buona.rfind("startxref"));
    const struct {
        const char* caso;
        std::string parte;
    } casi[] = {
        {"vuota", ""},
        {"non un PDF", "%PDF-1.5\nnon sono un documento\n%%EOF\n"},
        {"troncata", buona.substr(0, buona.size() / 2)},
        {"senza tabella", buona.substr(0, buona.rfind("\nxref\n")) + xref},
        {"tabella altrove", Sostituisci(xref, "startxref\n7\n%%EOF\n")},
        {"un figlio che manca", Sostituisci("/Kids [ ", "/Kids [ 999 0 R ")},
        {"il conto sbagliato", Sostituisci("/Count 2", "/Count 3")},
        {"un albero dentro l'albero", Sostituisci("/Type /Page ", "/Type /Pages")},
    };
    for (const auto& c : casi) {
        EXPECT_TRUE(UnisciPdf({buona, c.parte}).empty()) << c.caso;
        EXPECT_TRUE(UnisciPdf({c.parte}).empty()) << c.caso;
    }
    EXPECT_TRUE(UnisciPdf({}).empty());
    EXPECT_FALSE(UnisciPdf({buona, buona}).empty());
}

}  // namespace
}  // namespace schede::pagine
