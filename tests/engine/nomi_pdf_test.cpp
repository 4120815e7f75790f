// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/nomi_pdf.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace schede {
namespace {

// Checks how the names of the two PDF files come from the one name the user gives.
// ConEstensionePdf adds ".pdf" only where it is missing, and NomeCorrezionePdf puts "-correzione"
// in front of the extension, keeping its capitals. FinisceConPdf tells whether a name already has
// the extension.
struct CasoNome {
    const char* nome;
    const char* scheda;      // as given
    const char* conPdf;      // the worksheet's file
    const char* correzione;  // the correction's file
};
void PrintTo(const CasoNome& caso, std::ostream* os) { *os << caso.nome; }

class NomiPdfTest : public testing::TestWithParam<CasoNome> {};

TEST_P(NomiPdfTest, TheCorrectionSitsBesideTheWorksheet) {
    const CasoNome& caso = GetParam();
    EXPECT_EQ(ConEstensionePdf(caso.scheda), caso.conPdf);
    EXPECT_EQ(NomeCorrezionePdf(caso.scheda), caso.correzione);
    EXPECT_TRUE(FinisceConPdf(caso.conPdf));
}

// In "/a/b.pdf/classe" the ".pdf" belongs to a folder, so the file still gets its own. Another
// extension is kept as part of the name.
INSTANTIATE_TEST_SUITE_P(
    Casi, NomiPdfTest,
    testing::Values(
        CasoNome{"WithExtension", "/a/b/classe.pdf", "/a/b/classe.pdf",
                 "/a/b/classe-correzione.pdf"},
        CasoNome{"CapitalsKept", "/a/b/Classe.PDF", "/a/b/Classe.PDF",
                 "/a/b/Classe-correzione.PDF"},
        CasoNome{"MixedCase", "classe.Pdf", "classe.Pdf", "classe-correzione.Pdf"},
        CasoNome{"WithoutExtension", "/a/b.pdf/classe", "/a/b.pdf/classe.pdf",
                 "/a/b.pdf/classe-correzione.pdf"},
        CasoNome{"OtherExtension", "classe.txt", "classe.txt.pdf", "classe.txt-correzione.pdf"},
        CasoNome{"NotQuiteTheExtension", "classe.pd", "classe.pd.pdf", "classe.pd-correzione.pdf"}),
    [](const testing::TestParamInfo<CasoNome>& parametro) { return parametro.param.nome; });

TEST(NomiPdf, OnlyAnEndingOfDotPdfCounts) {
    // The empty name and ".pd" are shorter than the extension, so the comparison must not reach
    // before their start.
    for (const char* nome : {"", "pdf", ".pd", "classe.pdfx", "classe.pdf ", "classe-pdf"}) {
        EXPECT_FALSE(FinisceConPdf(nome)) << nome;
    }
    for (const char* nome : {".pdf", "a.PDF", "a.pDf"}) EXPECT_TRUE(FinisceConPdf(nome)) << nome;
}

}  // namespace
}  // namespace schede
