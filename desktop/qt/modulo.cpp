// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/qt/modulo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace schede {

namespace {

// The folder of the running program, also before (or without) a QCoreApplication.
QString CartellaDelProgramma() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

}  // namespace

QString CartellaDeiModuli() {
    QString diProva = qEnvironmentVariable("SCHEDE_MODULI_DI_PROVA");
    if (!diProva.isEmpty()) return diProva;
    // Installed: <prefix>/bin/schede and <prefix>/lib/schede/moduli/<file>.
    return QDir::cleanPath(CartellaDelProgramma() + QStringLiteral("/../" SCHEDE_MODULI));
}

QString CaricaModulo(const Modulo& modulo, const std::function<bool(FunzioniDa&)>& prendi) {
    const QString percorso = CartellaDeiModuli() + u'/' + QString::fromUtf8(modulo.file);
    if (!QFileInfo::exists(percorso)) {
        return QString::fromUtf8(modulo.file) + QStringLiteral(" non c'è: ") + percorso;
    }
    // The object only names the library: once loaded, it stays loaded after the object goes,
    // until unload().
    QLibrary libreria(percorso);
    // Every symbol bound now: one missing fails here, not in the middle of a click.
    libreria.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!libreria.load()) return libreria.errorString();
    FunzioniDa da(libreria);
    int (*versione)() = nullptr;
    QString perche;
    if (!da.Prendi(modulo.versione, versione) || !prendi(da)) {
        perche = percorso + QStringLiteral(": manca %1").arg(QLatin1String(da.Mancante()));
    } else if (versione() != modulo.versioneAttesa) {
        perche =
            percorso +
            QStringLiteral(": versione %1, attesa %2").arg(versione()).arg(modulo.versioneAttesa);
    }
    if (!perche.isEmpty()) libreria.unload();
    return perche;
}

}  // namespace schede
