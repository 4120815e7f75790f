// SPDX-License-Identifier: GPL-3.0-or-later

// The one list of layouts, and "come la stampa" as a page model: words placed by their
// advances and the font's kerning, lines a line spacing apart, new pages where the paper ends.

#include "engine/layout/elenco_impaginazioni.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/intestazione.h"
#include "tests/support/banco.h"

namespace schede::pagine {
namespace {

// Every character 0,5 em wide, "AV" kerned closer by 0,1 em; a line 1,15 em high.
class MisuraDiProva final : public MisuraTesto {
  public:
    // Counts bytes, which is one per character in the ASCII texts whose positions are checked
    // below. At 12 points a character takes 6 points.
    double Larghezza(std::string_view testo, double punti) const override {
        return static_cast<double>(testo.size()) * 0.5 * punti * kMmPerPunto;
    }
    // Only A followed by V is drawn closer, not V followed by A; so in "AVA" a single break is
    // expected, after the first A.
    double Crenatura(std::string_view prima, std::string_view dopo, double punti) const override {
        return prima == "A" && dopo == "V" ? -0.1 * punti * kMmPerPunto : 0.0;
    }
    AltezzeRiga Altezze() const override { return {0.9, 0.2, 0.05}; }
};

TEST(ElencoImpaginazioni, OgniValoreUnaVoceEUnaSolaPredefinita) {
    std::set<std::string_view> valori;
    int predefinite = 0;
    for (const VoceImpaginazione& voce : Impaginazioni()) {
        // Insertion fails on a value already seen, so two entries cannot share one.
        EXPECT_TRUE(valori.insert(voce.valore).second) << voce.valore;
        // Addresses are compared, not contents: both lookups must lead to the entry in the list
        // itself and not to a copy.
        EXPECT_EQ(ImpaginazioneDi(voce.valore), &voce);
        EXPECT_EQ(&VoceDi(voce.quale), &voce);
        EXPECT_FALSE(voce.didascalia.empty());
        // An entry has a text for sheets that do not fit exactly when it has a check that can
        // refuse them.
        EXPECT_EQ(voce.adatta == nullptr, voce.nonAdatta.empty()) << voce.valore;
        predefinite += voce.predefinita ? 1 : 0;
    }
    EXPECT_EQ(predefinite, 1);
    EXPECT_EQ(ImpaginazionePredefinita().valore, "tabella");
    // Lookup wants the exact value: a name close to a listed one gives null, not the nearest entry
    // or the default.
    EXPECT_EQ(ImpaginazioneDi("colonne"), nullptr);
    EXPECT_EQ(ImpaginazioneDi(""), nullptr);
}

TEST(ElencoImpaginazioni, InColonnaSoloSommeEDifferenze) {
    const std::vector<Scheda> addizioni{test::SchedaDalSeme(kAddizioni, 1, 5, 2, 1),
                                        test::SchedaDalSeme(kSottrazioni, 2, 5, 2, 2)};
    // The multiplication is of type 1, which columns refuse; types 2 to 5 would be accepted and
    // make this series useless here. The addition in front shows that one such sheet decides for
    // all.
    const std::vector<Scheda> conProdotti{addizioni[0],
                                          test::SchedaDalSeme(kMoltiplicazioni, 1, 5, 2, 3)};
    EXPECT_TRUE(VoceDi(Impaginazione::Colonna).Adatta(addizioni));
    EXPECT_FALSE(VoceDi(Impaginazione::Colonna).Adatta(conProdotti));
    EXPECT_TRUE(VoceDi(Impaginazione::Tabella).Adatta(conProdotti));
    EXPECT_TRUE(VoceDi(Impaginazione::Stampa).Adatta(conProdotti));
}

// The table of the digits: composing, decomposing and the value of a digit, nothing else.
TEST(ElencoImpaginazioni, InTabellaDelleCifreSoloINumeriCheHannoCifre) {
    const VoceImpaginazione& cifre = VoceDi(Impaginazione::Cifre);
    EXPECT_EQ(cifre.valore, "cifre");
    const std::pair<Area, int> tipi[] = {{kNumeri, 1},    {kNumeri, 2},    {kNumeri, 3},
                                         {kNumeri, 4},    {kNumeri, 5},    {kNumeri, 6},
                                         {kNumeri, 7},    {kNumeri, 8},    {kNumeri, 9},
                                         {kNumeri, 10},   {kAddizioni, 1}, {kSottrazioni, 9},
                                         {kDivisioni, 3}, {kAddizioni, 8}, {kMoltiplicazioni, 2}};
    for (const auto& [area, tipo] : tipi) {
        // Fitting are types 1, 2, 7, 8 and 9 of the numbers. The same type from another area is
        // refused, as with type 1 of the additions and type 9 of the subtractions, so the area
        // counts as well as the type.
        const bool adatta = area == kNumeri && (tipo <= 2 || (tipo >= 7 && tipo <= 9));
        const std::vector<Scheda> serie{test::SchedaDalSeme(area, tipo, 25, 6, 17)};
        EXPECT_EQ(cifre.Adatta(serie), adatta) << Finestra(area).area << " " << tipo;
    }
    const std::vector<Scheda> mista{test::SchedaDalSeme(kNumeri, 7, 5, 2, 1),
                                    test::SchedaDalSeme(kNumeri, 3, 5, 2, 2)};
    EXPECT_FALSE(cifre.Adatta(mista)) << "una scheda che non va basta";
}

// Every layout lays out every sheet it fits, the worksheets and the corrections.
TEST(ElencoImpaginazioni, OgniVoceImpaginaLeSchedeCheLeVanno) {
    const std::vector<Scheda> addizioni{test::SchedaDalSeme(kAddizioni, 2, 10, 3, 4),
                                        test::SchedaDalSeme(kAddizioni, 2, 10, 3, 5)};
    // The table of the digits is for the numbers alone.
    const std::vector<Scheda> numeri{test::SchedaDalSeme(kNumeri, 7, 10, 3, 4),
                                     test::SchedaDalSeme(kNumeri, 9, 10, 3, 5)};
    const MisuraDiProva misura;
    for (const VoceImpaginazione& voce : Impaginazioni()) {
        // No single series suits every layout, so each entry gets one it accepts; a new layout
        // that takes neither would stop at the assertion below.
        const std::vector<Scheda>& serie = voce.quale == Impaginazione::Cifre ? numeri : addizioni;
        ASSERT_TRUE(voce.Adatta(serie)) << voce.valore;
        for (const Lato lato : {Lato::Scheda, Lato::Correzione}) {
            const Pagine pagine = voce.impagina(serie, lato, 12, misura);
            EXPECT_GE(pagine.quante, 2) << voce.valore << ": ogni scheda da una pagina nuova";
            std::set<int> usate;
            for (const Scritta& s : pagine.scritte) usate.insert(s.pagina);
            // Text on the first and on the last page: the count of pages includes no empty one at
            // the end.
            EXPECT_TRUE(usate.count(0) && usate.count(pagine.quante - 1)) << voce.valore;
        }
    }
}

// Keeps the order of the page model. The pointers lead into pagine, which must outlive the result,
// so a temporary must not be passed.
std::vector<const Scritta*> Di(const Pagine& pagine, int pagina) {
    std::vector<const Scritta*> scritte;
    for (const Scritta& s : pagine.scritte)
        if (s.pagina == pagina) scritte.push_back(&s);
    return scritte;
}

TEST(ImpaginaStampa, ParoleAlPostoDellaRigaConLaCrenatura) {
    const MisuraDiProva misura;
    // The line breaks are CR and LF, and neither may show up in a text. The break after "c" must
    // not add a text either: four pieces are expected in all.
    const Pagine pagine = ImpaginaStampa({"  ab AVA\r\nc\r\n"}, 12, misura);
    ASSERT_EQ(pagine.quante, 1);
    const auto scritte = Di(pagine, 0);
    ASSERT_EQ(scritte.size(), 4u);
    // 12 points are 200 dots at 1200 per inch: the font as the printer set it.
    const double em = 200 * 25.4 / 1200;
    // Back to the start of the line: two spaces of 0,5 em each stand before the first piece, and
    // they are not written as a text of their own.
    const double x0 = scritte[0]->x - 1.0 * em;  // after two spaces
    EXPECT_EQ(scritte[0]->testo, "ab ");
    EXPECT_EQ(scritte[1]->testo, "A");  // kerned apart from the rest
    // Two spaces and the three characters of "ab " make 5 * 0,5 = 2,5 em.
    EXPECT_NEAR(scritte[1]->x - x0, 2.5 * em, 1e-9);
    EXPECT_EQ(scritte[2]->testo, "VA");
    // The first A adds 0,5 em and the kerning takes 0,1 away: 2,5 + 0,5 - 0,1 = 2,9 em.
    EXPECT_NEAR(scritte[2]->x - x0, 2.9 * em, 1e-9);
    EXPECT_EQ(scritte[3]->testo, "c");
    EXPECT_NEAR(scritte[3]->x, x0, 1e-9);
    EXPECT_NEAR(scritte[3]->y - scritte[0]->y, 1.15 * em, 0.001);
    EXPECT_NEAR(scritte[0]->punti, 12.0, 1e-9);
}

TEST(ImpaginaStampa, LaCartaFinitaApreUnaPaginaNuovaOgniTestoLaSua) {
    const MisuraDiProva misura;
    std::string lungo;
    for (int i = 0; i < 200; ++i) lungo += "riga " + std::to_string(i) + "\r\n";
    // The first text ends in 300 blank lines, enough for several pages if they counted; the second
    // is a single line that must still start on a page of its own.
    const Pagine pagine = ImpaginaStampa({lungo + std::string(300, '\n'), "altro\r\n"}, 10, misura);
    std::vector<int> perPagina(static_cast<std::size_t>(pagine.quante));
    for (const Scritta& s : pagine.scritte) {
        ++perPagina[static_cast<std::size_t>(s.pagina)];
        EXPECT_LE(s.y, kAltezzaA4 - 15.0) << s.testo;
        EXPECT_GE(s.y, 15.0) << s.testo;
    }
    // 267 mm hold 66 lines of 1,15 em at 10 points; blank lines at the end open no page.
    const int righe = static_cast<int>(267 / (1.15 * 167 * 25.4 / 1200));
    // Division rounded up: the 200 lines need four pages, and the second text adds one, so five
    // are expected.
    ASSERT_EQ(pagine.quante, (200 + righe - 1) / righe + 1);
    EXPECT_EQ(perPagina.front(), 2 * righe);  // "riga" and its number
    EXPECT_EQ(perPagina.back(), 1);
}

TEST(ImpaginaStampa, UnaRigaTroppoLargaContinuaSottoSenzaPerdereNulla) {
    const MisuraDiProva misura;
    // At 14 points (233 dots) a character is 116,5 dots: 77 fit in the page's 8983.
    const std::string riga =
        std::string(100, 'x') + " " + std::string(100, 'y') + " " + std::string(400, 'z');
    const Pagine pagine = ImpaginaStampa({riga}, 14, misura);
    std::string letto;
    std::set<double> righe;
    for (const Scritta& s : pagine.scritte) {
        letto += s.testo;
        righe.insert(s.y);
        EXPECT_LE(s.x + misura.Larghezza(s.testo, s.punti), kAltezzaA4) << s.testo;
        // Measures the piece without its trailing spaces, which may hang over the margin. For a
        // piece of spaces alone the search gives npos, and adding 1 wraps to 0, so the width is
        // zero.
        EXPECT_LE(
            s.x + misura.Larghezza(std::string(s.testo.find_last_not_of(' ') + 1, 'x'), s.punti),
            kLarghezzaA4 - 9.9)
            << s.testo;
    }
    // The pieces joined in order give the text back, spaces included, so a cut neither drops nor
    // repeats a character.
    EXPECT_EQ(letto, riga);
    EXPECT_EQ(righe.size(), 2u + 2u + 6u) << "x, y and z each from a line of its own, cut at 77";
}

}  // namespace
}  // namespace schede::pagine
