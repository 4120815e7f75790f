// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/printing/modulo_cups.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace schede {

namespace {

// Loads the CUPS printing library at run time and hands out its functions as one table. The
// candidate paths are tried in order, and the first library that has the three symbols and the
// expected version is taken. The outcome is worked out once and shared by later callers, whether
// it is the table or the reason for its absence.
struct Caricato {
    FunzioniCups funzioni{};
    bool ok = false;
    QString perche;
};

QStringList Candidati() {
    QStringList candidati;
    // Installed: <prefix>/bin/schede and <prefix>/lib/schede/moduli/libschede_cups.so.
    if (QCoreApplication::instance()) {
        candidati << QCoreApplication::applicationDirPath() +
                         QStringLiteral("/" SCHEDE_CUPS_INSTALLATA);
    }
    candidati << QStringLiteral(SCHEDE_CUPS_NEL_BUILD);
    return candidati;
}

Caricato Carica() {
    Caricato caricato;
    for (const QString& percorso : Candidati()) {
        if (!QFileInfo::exists(percorso)) continue;
        // Never unloaded: libcups keeps threads and handlers of its own.
        auto* libreria = new QLibrary(percorso);
        const auto versione = reinterpret_cast<decltype(&schede_cups_versione)>(
            libreria->resolve("schede_cups_versione"));
        caricato.funzioni.cerca =
            reinterpret_cast<decltype(&schede_cups_cerca)>(libreria->resolve("schede_cups_cerca"));
        caricato.funzioni.stampa = reinterpret_cast<decltype(&schede_cups_stampa)>(
            libreria->resolve("schede_cups_stampa"));
        if (!versione || !caricato.funzioni.cerca || !caricato.funzioni.stampa) {
            caricato.perche = libreria->errorString();
            delete libreria;
            continue;
        }
        // Called only now that the symbols are known to be there. A library with another version
        // number is passed over and the next path is tried.
        if (versione() != SCHEDE_CUPS_VERSIONE) {
            caricato.perche = percorso + QStringLiteral(": versione %1, attesa %2")
                                             .arg(versione())
                                             .arg(SCHEDE_CUPS_VERSIONE);
            continue;
        }
        caricato.ok = true;
        caricato.perche.clear();
        return caricato;
    }
    // Reached with no reason only when no candidate path existed; a refusal noted in the loop is
    // more precise and is kept.
    if (caricato.perche.isEmpty()) {
        caricato.perche = QStringLiteral("libschede_cups.so non c'è: ") + Candidati().join(", ");
    }
    return caricato;
}

}  // namespace

const FunzioniCups* ModuloCups(QString* perche) {
    // Carica() runs on the first call only, so a library installed later is seen at the next start
    // of the program. The returned pointer refers to this static: callers must not free it.
    static const Caricato caricato = Carica();
    if (perche) *perche = caricato.perche;
    return caricato.ok ? &caricato.funzioni : nullptr;
}

}  // namespace schede
