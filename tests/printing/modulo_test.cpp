// SPDX-License-Identifier: GPL-3.0-or-later

// The loader of the program's modules, on the print server's module as the build made it
// (found through SCHEDE_MODULI_DI_PROVA, which the test presets point at the build's modules):
// a module found with its interface is loaded and its functions taken; one that is not there,
// of another version or without a function asked for is refused, saying why, and unloaded.
// Each test runs in a process of its own, so a module loaded by one is not loaded in another.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <string>

#include "desktop/printing/schede_cups.h"
#include "desktop/qt/modulo.h"

namespace schede::test {
namespace {

using ::testing::HasSubstr;

struct CasoModulo {
    const char* nome;
    const char* file;
    int versione;
    const char* funzione;
    const char* perche;  ///< what the refusal says; nullptr: loaded
};

class ModuloTest : public ::testing::TestWithParam<CasoModulo> {};

TEST_P(ModuloTest, CaricaOppureDiceIlPerche) {
    const CasoModulo& caso = GetParam();
    void (*funzione)() = nullptr;
    const QString perche =
        CaricaModulo({caso.file, "schede_cups_versione", caso.versione},
                     [&](FunzioniDa& da) { return da.Prendi(caso.funzione, funzione); });
    if (!caso.perche) {
        EXPECT_EQ(perche.toStdString(), "");
        EXPECT_NE(funzione, nullptr);
    } else {
        EXPECT_THAT(perche.toStdString(), HasSubstr(caso.perche));
    }
    // Refused: nothing of it stays in the process.
    const std::string percorso =
        (CartellaDeiModuli() + u'/' + QString::fromUtf8(caso.file)).toStdString();
    void* ancora = dlopen(percorso.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(ancora != nullptr, caso.perche == nullptr) << percorso;
    if (ancora) dlclose(ancora);
}

INSTANTIATE_TEST_SUITE_P(
    Moduli, ModuloTest,
    ::testing::Values(CasoModulo{"Trovato", "libschede_cups.so", SCHEDE_CUPS_VERSIONE,
                                 "schede_cups_stampa", nullptr},
                      CasoModulo{"NonCe", "libschede_prova.so", SCHEDE_CUPS_VERSIONE,
                                 "schede_cups_stampa", "libschede_prova.so non c'è: /"},
                      CasoModulo{"AltraVersione", "libschede_cups.so", SCHEDE_CUPS_VERSIONE + 1,
                                 "schede_cups_stampa", ": versione 2, attesa 3"},
                      CasoModulo{"SenzaLaFunzione", "libschede_cups.so", SCHEDE_CUPS_VERSIONE,
                                 "schede_cups_manca",
                                 "libschede_cups.so: manca schede_cups_manca"}),
    [](const ::testing::TestParamInfo<CasoModulo>& caso) { return std::string(caso.param.nome); });

// The build's modules are where the test presets say; without that setting, only beside the
// program, as installed: <prefix>/bin and <prefix>/lib/schede/moduli.
TEST(CartellaDeiModuliTest, DiProvaSoloSeImpostataAltrimentiAccantoAlProgramma) {
    const QByteArray diProva = qgetenv("SCHEDE_MODULI_DI_PROVA");
    ASSERT_FALSE(diProva.isEmpty()) << "le prove si lanciano con ctest --preset";
    EXPECT_EQ(CartellaDeiModuli().toStdString(), diProva.toStdString());
    EXPECT_TRUE(QFileInfo::exists(CartellaDeiModuli() + "/libschede_cups.so"));

    qunsetenv("SCHEDE_MODULI_DI_PROVA");
    const QString programma = QFileInfo("/proc/self/exe").canonicalFilePath();
    const QString accanto =
        QDir::cleanPath(QFileInfo(programma).absolutePath() + "/../lib/schede/moduli");
    EXPECT_EQ(CartellaDeiModuli().toStdString(), accanto.toStdString());
    qputenv("SCHEDE_MODULI_DI_PROVA", diProva);
}

}  // namespace
}  // namespace schede::test
