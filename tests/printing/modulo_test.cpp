// SPDX-License-Identifier: GPL-3.0-or-later

// The loader of the program's modules, on the print server's module as the build made it:
// a module found with its interface is loaded and its functions taken; one that is not there,
// of another version or without a function asked for is refused, saying why.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLibrary>
#include <string>

#include "engine/printing/schede_cups.h"
#include "engine/qt/modulo.h"

namespace schede::test {
namespace {

using ::testing::HasSubstr;

struct CasoModulo {
    const char* nome;
    const char* percorso;
    int versione;
    const char* funzione;
    const char* perche;  ///< what the refusal says; nullptr: loaded
};

class ModuloTest : public ::testing::TestWithParam<CasoModulo> {};

TEST_P(ModuloTest, CaricaOppureDiceIlPerche) {
    const CasoModulo& caso = GetParam();
    void (*funzione)() = nullptr;
    const QString perche =
        CaricaModulo({"libschede_prova.so", "non/installato/libschede_prova.so", caso.percorso,
                      "schede_cups_versione", caso.versione},
                     [&](FunzioniDa& da) { return da.Prendi(caso.funzione, funzione); });
    if (!caso.perche) {
        EXPECT_EQ(perche.toStdString(), "");
        EXPECT_NE(funzione, nullptr);
    } else {
        EXPECT_THAT(perche.toStdString(), HasSubstr(caso.perche));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moduli, ModuloTest,
    ::testing::Values(CasoModulo{"Trovato", SCHEDE_MODULO_CUPS, SCHEDE_CUPS_VERSIONE,
                                 "schede_cups_stampa", nullptr},
                      CasoModulo{"NonCe", "/non/c/e/libschede_prova.so", SCHEDE_CUPS_VERSIONE,
                                 "schede_cups_stampa",
                                 "libschede_prova.so non c'è: /non/c/e/libschede_prova.so"},
                      CasoModulo{"AltraVersione", SCHEDE_MODULO_CUPS, SCHEDE_CUPS_VERSIONE + 1,
                                 "schede_cups_stampa", ": versione 2, attesa 3"},
                      CasoModulo{"SenzaLaFunzione", SCHEDE_MODULO_CUPS, SCHEDE_CUPS_VERSIONE,
                                 "schede_cups_manca",
                                 "libschede_cups.so: manca schede_cups_manca"}),
    [](const ::testing::TestParamInfo<CasoModulo>& caso) { return std::string(caso.param.nome); });

}  // namespace
}  // namespace schede::test
