// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/shell/modulo1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <optional>

#include "desktop/qt/messaggi.h"
#include "desktop/shell/schermi.h"
#include "engine/core/file_scheda.h"
#include "engine/core/sorgente_casuale.h"

#ifndef SCHEDE_AUTORE
// Used when the build defines none. Both macros must be string literals, because TestoInformazioni
// joins them to its text at compile time.
#define SCHEDE_AUTORE "Autore delle schede"
#endif
#ifndef SCHEDE_EMAIL
#define SCHEDE_EMAIL "schede@example.org"
#endif

namespace schede {

namespace {

// Empty until the first seeding. The starting functions fill it, or CasoInUso when neither has
// run.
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

void AvviaConScheda(const QString& percorso) {
    SorgenteDelProgramma().emplace(SemeDallOrologio());
    // The reader learns from this callback how many exercise types an area has; an area without a
    // window counts 0.
    const LetturaScheda letta =
        ApriFileScheda(QFile::encodeName(percorso).toStdString(), [](std::string_view area) {
            const FinestraStampa* finestra = TrovaFinestra(area);
            return finestra ? finestra->Tipi() : 0;
        });
    if (!letta.scheda) {
        // The start screen comes first, so that the message has a window to stand over and the
        // teacher is left with a usable program.
        auto* avvio = new FormAvvio;
        avvio->Mostra();
        QString motivo = QString::fromStdString(letta.errore);
        // The reason follows a full stop, so it gets a capital; an empty one has no first letter
        // to change.
        if (!motivo.isEmpty()) motivo[0] = motivo[0].toUpper();
        MessaggiInUso().Informazione(avvio, kTitoloProgramma,
                                     QStringLiteral("Non è possibile aprire la scheda %1.\n%2.")
                                         .arg(QDir::toNativeSeparators(percorso), motivo));
        return;
    }
    // This path skips the start screen, whose button otherwise loads these texts.
    CaricaTraduzioniQt();
    ApriSchedaSalvata(*letta.scheda)->Mostra();
}

void CaricaTraduzioniQt() {
    // The initialiser runs on the first call alone, and a failed load is not tried again. The
    // application must already exist, since it owns the translator.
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
    if (g_caso) return *g_caso;
    auto& sorgente = SorgenteDelProgramma();
    // Seeded here when no start-up function has done it, so a window can be built without them.
    if (!sorgente) sorgente.emplace(SemeDallOrologio());
    return *sorgente;
}

void ImpostaCaso(SorgenteCasuale* caso) { g_caso = caso; }

ServizioStampa* StampaInUso() { return g_stampa; }

// CreaFinestraStampa hands the service to a window as it builds it, so set it before opening any.
void ImpostaStampa(ServizioStampa* stampa) { g_stampa = stampa; }

void EsciDalProgramma() {
    QApplication::closeAllWindows();
    // This asks the event loop to end; the caller's remaining code still runs.
    QCoreApplication::quit();
}

}  // namespace schede
