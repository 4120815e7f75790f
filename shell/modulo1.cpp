// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/modulo1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <optional>

#include "engine/core/sorgente_casuale.h"
#include "engine/qt/messaggi.h"
#include "shell/schermi.h"

#ifndef SCHEDE_AUTORE
// Used when the build doesn't define the name. A replacement must be a string literal too, because
// TestoInformazioni joins it to its neighbours at compile time.
#define SCHEDE_AUTORE "Autore delle schede"
#endif
#ifndef SCHEDE_EMAIL
#define SCHEDE_EMAIL "schede@example.org"
#endif

namespace schede {

namespace {

// The generator stays empty until it is first filled, by AvviaProgramma or by CasoInUso.
std::optional<SorgentePseudoCasuale>& SorgenteDelProgramma() {
    static std::optional<SorgentePseudoCasuale> sorgente;
    return sorgente;
}

SorgenteCasuale* g_caso = nullptr;
ServizioStampa* g_stampa = nullptr;

}  // namespace

void AvviaProgramma() {
    SorgenteDelProgramma().emplace(SemeDallOrologio());
    auto* avvio = new FormAvvio;
    avvio->Mostra();
}

void CaricaTraduzioniQt() {
    // The static's initialiser runs once per process, so later calls do nothing, even after a
    // failed load. The && installs the translator only if its file was loaded.
    static const bool caricate = [] {
        auto* traduzioni = new QTranslator(qApp);
        return traduzioni->load(QStringLiteral("qtbase_it"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(traduzioni);
    }();
    (void)caricate;
}

QString TestoInformazioni() {
    return QStringLiteral(SCHEDE_AUTORE "  \r\n ----------------------- \r\ne-mail: " SCHEDE_EMAIL);
}

void MostraInformazioni(QWidget* padre) {
    MessaggiInUso().Informazione(padre, kTitoloProgramma, TestoInformazioni());
}

SorgenteCasuale& CasoInUso() {
    // A source set with ImpostaCaso takes precedence; otherwise the program's own is used, seeded
    // here if AvviaProgramma hasn't run.
    if (g_caso) return *g_caso;
    auto& sorgente = SorgenteDelProgramma();
    if (!sorgente) sorgente.emplace(SemeDallOrologio());
    return *sorgente;
}

// Keeps the bare pointer without owning it, so the source must outlive its use; nullptr brings
// back the program's own generator.
void ImpostaCaso(SorgenteCasuale* caso) { g_caso = caso; }

ServizioStampa* StampaInUso() { return g_stampa; }

void ImpostaStampa(ServizioStampa* stampa) { g_stampa = stampa; }

void EsciDalProgramma() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

}  // namespace schede
