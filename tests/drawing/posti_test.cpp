// SPDX-License-Identifier: GPL-3.0-or-later

// The drawers put every run of text exactly where the layout placed it: the PDF writer, and
// the preview's painter on a Qt paged device.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "desktop/painting/pittore.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/impaginazioni.h"
#include "tests/support/banco.h"
#include "tests/support/leggi_pdf.h"

namespace schede::pagine {
namespace {

using test::ParolaStampata;

constexpr double kPt = 72.0 / 25.4;

std::string PrimaParola(const std::string& testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    return testo.substr(inizio, testo.find(' ', inizio) - inizio);
}

// The largest distance between a run's place and the word that starts it on the paper; a run
// whose first word is not found there counts as 1000.
double ScartoMassimo(const Pagine& pagine, const std::vector<std::vector<ParolaStampata>>& letto) {
    double massimo = 0;
    for (const Scritta& s : pagine.scritte) {
        const std::string parola = PrimaParola(s.testo);
        if (parola.empty()) continue;
        double migliore = 1000;
        if (s.pagina < static_cast<int>(letto.size())) {
            for (const ParolaStampata& p : letto[static_cast<std::size_t>(s.pagina)]) {
                if (p.testo != parola) continue;
                // pdftotext's box: from the pen's x, down to the baseline plus the descent.
                const double descent = 0.212 * s.punti;  // Liberation Sans
                migliore = std::min(migliore, std::max(std::abs(p.xMin - s.x * kPt),
                                                       std::abs(p.yMax - descent - s.y * kPt)));
            }
        }
        massimo = std::max(massimo, migliore);
    }
    return massimo;
}

std::vector<Scheda> Classe(int tipo, int righe, int colonne, int copie) {
    SorgentePseudoCasuale caso(99);
    std::vector<Scheda> schede;
    for (int k = 0; k < copie; ++k) {
        schede.push_back(
            test::SchedaDa(TrovaFinestra("sottrazioni")->generatori, caso, tipo, righe, colonne));
    }
    return schede;
}

TEST(Posti, IlPdfMetteOgniScrittaDoveLImpaginazioneDice) {
    const MisuraCairo misura;
    const auto schede = Classe(5, 25, 6, 2);
    // The tidy layout's long runs, and the column layout's digits one to a square.
    const std::pair<const char*, decltype(&ImpaginaTabella)> impaginazioni[] = {
        {"tabella", ImpaginaTabella}, {"colonna", ImpaginaColonna}};
    for (const auto& [nome, impagina] : impaginazioni) {
        for (const int punti : {10, 12, 14}) {
            for (const Lato lato : {Lato::Scheda, Lato::Correzione}) {
                const Pagine pagine = impagina(schede, lato, punti, misura);
                const auto letto = test::ParoleDi(QByteArray::fromStdString(PdfDi(pagine)));
                EXPECT_EQ(static_cast<int>(letto.size()), pagine.quante);
                EXPECT_LT(ScartoMassimo(pagine, letto), 0.05) << nome << " " << punti << " punti";
            }
        }
    }
}

// A long class set is one document: each face embedded once, and every page holds the words
// of that page written alone, at the same places, in the same order (nothing a page leaves in
// the writer moves the next one's text).
TEST(Posti, UnDocumentoLungoÈOgniPaginaScrittaDaSola) {
    const MisuraCairo misura;
    const Pagine pagine = ImpaginaColonna(Classe(5, 25, 6, 12), Lato::Correzione, 12, misura);
    ASSERT_GT(pagine.quante, 40);
    const QByteArray pdf = QByteArray::fromStdString(PdfDi(pagine));
    // For all the pages: one subset of the bold face, and two of the regular one, the second
    // for the real minus sign, which the first (WinAnsi) has no code for.
    std::vector<std::string> caratteri = test::CaratteriDi(pdf);
    std::sort(caratteri.begin(), caratteri.end());
    EXPECT_EQ(caratteri, (std::vector<std::string>{"LiberationSans", "LiberationSans",
                                                   "LiberationSans-Bold"}));
    const auto letto = test::ParoleDi(pdf);
    ASSERT_EQ(static_cast<int>(letto.size()), pagine.quante);
    for (int p = 0; p < pagine.quante; ++p) {
        Pagine sola;
        sola.quante = 1;
        for (Linea l : pagine.linee) {
            if (l.pagina == p) sola.linee.push_back((l.pagina = 0, l));
        }
        for (Scritta s : pagine.scritte) {
            if (s.pagina == p) sola.scritte.push_back((s.pagina = 0, s));
        }
        const auto attese = test::ParoleDi(QByteArray::fromStdString(PdfDi(sola)));
        ASSERT_EQ(attese.size(), 1u);
        const auto& trovate = letto[static_cast<std::size_t>(p)];
        ASSERT_EQ(trovate.size(), attese[0].size()) << "pagina " << p + 1;
        for (std::size_t k = 0; k < trovate.size(); ++k) {
            EXPECT_EQ(trovate[k].testo, attese[0][k].testo) << "pagina " << p + 1;
            EXPECT_DOUBLE_EQ(trovate[k].xMin, attese[0][k].xMin) << "pagina " << p + 1;
            EXPECT_DOUBLE_EQ(trovate[k].yMax, attese[0][k].yMax) << "pagina " << p + 1;
        }
    }
}

// Both sides laid out and written in two threads at once: each file byte for byte the one
// written alone, the worksheet first.
TEST(Posti, ILatiInDueThreadSonoIFileScrittiDaSoli) {
    const MisuraCairo misura;
    const auto schede = Classe(5, 25, 6, 3);
    const std::string creato = "2026-12-31T08:03:34Z";
    for (const auto impagina : {ImpaginaTabella, ImpaginaColonna}) {
        const auto [fogli, risposte] = PdfDeiLati(
            [&](Lato lato, const MisuraTesto& sua) { return impagina(schede, lato, 12, sua); },
            creato);
        EXPECT_EQ(fogli, PdfDi(impagina(schede, Lato::Scheda, 12, misura), creato));
        EXPECT_EQ(risposte, PdfDi(impagina(schede, Lato::Correzione, 12, misura), creato));
        EXPECT_NE(fogli, risposte);
    }
}

}  // namespace
}  // namespace schede::pagine
