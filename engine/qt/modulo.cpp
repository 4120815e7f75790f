// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/qt/modulo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace schede {

namespace {

// Loads an optional library described by a Modulo and lets the caller collect its functions. The
// installed path is tried before the build one; a candidate must load, have the needed symbols and
// report the expected version.
QStringList Candidati(const Modulo& modulo) {
    QStringList candidati;
    // Installed: <prefix>/bin/schede and <prefix>/lib/schede/moduli/<file>.
    if (QCoreApplication::instance()) {
        candidati << QCoreApplication::applicationDirPath() + u'/' +
                         QString::fromUtf8(modulo.installato);
    }
    candidati << QString::fromUtf8(modulo.nelBuild);
    return candidati;
}

}  // namespace

// Returns an empty text on success, otherwise the last reason for refusal. The callback prendi
// fetches the caller's functions and gives false when one is missing. It runs before the version
// check, so what it fetched may be used only if the result is empty.
QString CaricaModulo(const Modulo& modulo, const std::function<bool(FunzioniDa&)>& prendi) {
    QString perche;
    for (const QString& percorso : Candidati(modulo)) {
        if (!QFileInfo::exists(percorso)) continue;
        auto* libreria = new QLibrary(percorso);
        // Every symbol bound now: one missing fails here, not in the middle of a click.
        libreria->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!libreria->load()) {
            perche = libreria->errorString();
            delete libreria;
            continue;
        }
        FunzioniDa da(*libreria);
        int (*versione)() = nullptr;
        if (!da.Prendi(modulo.versione, versione) || !prendi(da)) {
            perche = percorso + QStringLiteral(": manca %1").arg(QLatin1String(da.Mancante()));
            continue;
        }
        if (versione() != modulo.versioneAttesa) {
            perche = percorso + QStringLiteral(": versione %1, attesa %2")
                                    .arg(versione())
                                    .arg(modulo.versioneAttesa);
            continue;
        }
        // The QLibrary object is deliberately not deleted here, and the library stays loaded for
        // the functions taken from it.
        return {};
    }
    // No reason yet means that no candidate file existed, so the paths tried are listed.
    if (perche.isEmpty()) {
        perche = QString::fromUtf8(modulo.file) + QStringLiteral(" non c'è: ") +
                 Candidati(modulo).join(", ");
    }
    return perche;
}

}  // namespace schede
