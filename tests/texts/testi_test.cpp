// SPDX-License-Identifier: GPL-3.0-or-later

// The texts written from the exercises' values are the texts recorded before the exercises
// became data (registra_testi), every kind of every area, on every recorded grid and seed, but
// for one mended fault: a whole number written with a decimal mask alone has lost its bare
// comma, and an operand padded to 4 characters takes the place it frees as a space in front.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "tests/texts/virgola_riparata.h"

namespace schede::test {
namespace {

std::string Leggi(const std::string& nome) {
    std::ifstream file(std::string(SCHEDE_TESTI_REGISTRATI) + "/" + nome, std::ios::binary);
    if (!file) throw std::runtime_error("manca " + nome);
    std::ostringstream contenuto;
    contenuto << file.rdbuf();
    return contenuto.str();
}

using Chiave = std::tuple<std::string, int, int, int, std::uint64_t>;
Chiave ChiaveDi(const Caso& c) { return {c.area, c.tipo, c.righe, c.colonne, c.seme}; }

std::map<Chiave, RigaTabella> Tabella() {
    std::map<Chiave, RigaTabella> righe;
    std::istringstream in(Leggi("tabella.txt"));
    for (std::string linea; std::getline(in, linea);) {
        if (linea.empty() || linea.front() == '#') continue;
        const RigaTabella riga = LeggiRigaTabella(linea);
        righe.emplace(ChiaveDi(riga.caso), riga);
    }
    return righe;
}

Scheda Genera(const Caso& c) {
    const FinestraStampa* finestra = TrovaFinestra(c.area);
    if (!finestra) throw std::runtime_error("area sconosciuta " + c.area);
    SorgentePseudoCasuale caso(c.seme);
    Scheda testi;
    GeneraScheda(testi, finestra->generatori, caso,
                 {.tipo = c.tipo, .righe = c.righe, .colonne = c.colonne});
    return testi;
}

std::string Nome(const Caso& c) {
    return c.area + " tipo " + std::to_string(c.tipo) + " " + std::to_string(c.righe) + "x" +
           std::to_string(c.colonne) + " seme " + std::to_string(c.seme);
}

// Every kind of the catalogue on every grid and seed is in the table, and each text written
// now has the recorded fingerprint.
TEST(TestiRegistrati, OgniTipoOgniGrigliaOgniSeme) {
    const std::map<Chiave, RigaTabella> tabella = Tabella();
    std::size_t diversi = 0;
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            for (const Griglia griglia : kGriglie) {
                for (std::uint64_t seme = 1; seme <= kSemi; ++seme) {
                    const Caso c{std::string(finestra.area), tipo, griglia.righe, griglia.colonne,
                                 seme};
                    const auto riga = tabella.find(ChiaveDi(c));
                    ASSERT_NE(riga, tabella.end()) << "not recorded: " << Nome(c);
                    const Scheda testi = Genera(c);
                    const bool uguali = Impronta(testi.scheda) == riga->second.scheda &&
                                        Impronta(testi.correzione) == riga->second.correzione;
                    if (!uguali && ++diversi <= 5) ADD_FAILURE() << "texts differ: " << Nome(c);
                }
            }
        }
    }
    EXPECT_EQ(diversi, 0u);
}

// The sheets recorded whole: the texts written now are the recorded ones mended, byte for
// byte, and the table's fingerprints are those of the mended samples.
TEST(TestiRegistrati, CampioniInteri) {
    const std::map<Chiave, RigaTabella> tabella = Tabella();
    const std::vector<Campione> campioni = LeggiCampioni(Leggi("campioni.txt"));
    std::set<Chiave> visti;
    std::size_t riparati = 0;
    for (const Campione& campione : campioni) {
        SCOPED_TRACE(Nome(campione.caso));
        const std::string scheda = SenzaVirgolaNuda(campione.scheda);
        const std::string correzione = SenzaVirgolaNuda(campione.correzione);
        const RigaTabella& riga = tabella.at(ChiaveDi(campione.caso));
        EXPECT_EQ(Impronta(scheda), riga.scheda);
        EXPECT_EQ(Impronta(correzione), riga.correzione);
        const Scheda testi = Genera(campione.caso);
        EXPECT_EQ(testi.scheda, scheda);
        EXPECT_EQ(testi.correzione, correzione);
        riparati += scheda != campione.scheda || correzione != campione.correzione;
        visti.insert(ChiaveDi(campione.caso));
    }
    // Every kind, every grid, and some samples with a comma mended.
    std::size_t tipi = 0;
    for (const FinestraStampa& finestra : FinestreStampa())
        tipi += static_cast<std::size_t>(finestra.Tipi());
    EXPECT_EQ(visti.size(), tipi * std::size(kGriglie) * kSemiCampione);
    EXPECT_GT(riparati, 0u);
}

// The mending itself, on texts as they were written.
TEST(TestiRegistrati, VirgolaNudaRiparata) {
    struct Riga {
        const char* nome;
        const char* prima;
        const char* dopo;
    };
    const Riga righe[] = {
        {"a whole operand: the comma goes, one more space in front", "  1, + 6,541 = ___ ",
         "   1 + 6,541 = ___ "},
        {"a whole answer after '=' is not padded", "949,3 - 141,3 = 808,", "949,3 - 141,3 = 808"},
        {"a three-digit operand fills its 4 characters", " 100, +  0,5 = ___ ",
         "  100 +  0,5 = ___ "},
        {"a four-digit operand was already wider", "1000, +   1, = ___ ", "1000 +    1 = ___ "},
        {"grouped thousands in an answer", "  98 x 1.000 = 98.000,", "  98 x 1.000 = 98.000"},
        {"decimals stay as they are", "  12,5 +  0,1 = 12,6  ", "  12,5 +  0,1 = 12,6  "},
        {"at a row's end", "    0,5 + 0,5 = 1,\r\n", "    0,5 + 0,5 = 1\r\n"},
        {"the header's numbers are not touched", "       x 10    x100    x 1.000\r\n",
         "       x 10    x100    x 1.000\r\n"},
    };
    for (const Riga& r : righe) EXPECT_EQ(SenzaVirgolaNuda(r.prima), r.dopo) << r.nome;
}

// Sheets that showed the fault, written now: the comma is gone where it stood.
TEST(TestiRegistrati, CasiRiparati) {
    struct Riga {
        Caso caso;
        const char* scheda;      // a cell of the worksheet, now
        const char* correzione;  // the same cell of the correction, now
    };
    const Riga righe[] = {
        {{"addizioni", 5, 5, 2, 2}, "   1 + 6,541 = ___ ", "   1 + 6,541 = 7,541"},
    };
    for (const Riga& r : righe) {
        const Scheda testi = Genera(r.caso);
        EXPECT_NE(testi.scheda.find(r.scheda), std::string::npos) << Nome(r.caso);
        EXPECT_NE(testi.correzione.find(r.correzione), std::string::npos) << Nome(r.caso);
        EXPECT_EQ(testi.scheda.find("1, "), std::string::npos) << Nome(r.caso);
    }
}

}  // namespace
}  // namespace schede::test
