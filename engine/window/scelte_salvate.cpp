// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window/scelte_salvate.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <algorithm>
#include <memory>
#include <optional>

namespace schede {

namespace {

const QString kRighe = QStringLiteral("righe");
const QString kColonne = QStringLiteral("colonne");
const QString kCarattere = QStringLiteral("carattere");

// Whether `testo` is a settings file as QSettings writes one: UTF-8 text of sections,
// "key=value" lines and comments. QSettings itself reads what it can of any file and, once it
// has parsed a file, does not say again that the file was spoilt.
bool BenFormato(const QByteArray& testo) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decodificato = utf8(testo);
    if (utf8.hasError()) return false;
    for (const QString& riga : decodificato.split(u'\n')) {
        const QString pulita = riga.trimmed();
        if (pulita.isEmpty() || pulita.startsWith(u';') || pulita.startsWith(u'#')) continue;
        if (std::any_of(pulita.begin(), pulita.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; })) {
            return false;
        }
        const bool sezione = pulita.startsWith(u'[') && pulita.endsWith(u']');
        if (!sezione && !pulita.contains(u'=')) return false;
    }
    return true;
}

// The program's settings, or nothing when the file is there but cannot be read whole: neither
// its values nor a write over it can then be trusted.
std::unique_ptr<QSettings> Impostazioni() {
    auto impostazioni =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QStringLiteral("schede"), QStringLiteral("schede"));
    QFile file(impostazioni->fileName());
    if (file.exists()) {
        if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return nullptr;
        if (!BenFormato(file.readAll())) return nullptr;
    }
    if (impostazioni->status() != QSettings::NoError) return nullptr;
    return impostazioni;
}

// A whole number the settings hold for `chiave`, or nothing.
std::optional<int> Intero(const QSettings& impostazioni, const QString& chiave) {
    bool ok = false;
    const int valore = impostazioni.value(chiave).toString().toInt(&ok);
    return ok ? std::optional<int>(valore) : std::nullopt;
}

// The name under which a size is kept: "medio", as the window and the command line say it.
QString NomeDi(std::int16_t punti) {
    for (const GrandezzaCarattere& g : kGrandezzeCarattere) {
        if (g.punti == punti) {
            return QString::fromUtf8(g.nome.data(), static_cast<qsizetype>(g.nome.size()));
        }
    }
    return {};
}

}  // namespace

ScelteFinestra LeggiScelte(const QString& gruppo) {
    ScelteFinestra scelte;
    const std::unique_ptr<QSettings> impostazioni = Impostazioni();
    if (!impostazioni) return scelte;
    impostazioni->beginGroup(gruppo);
    if (const auto righe = Intero(*impostazioni, kRighe);
        righe &&
        std::find(kRigheScelte.begin(), kRigheScelte.end(), *righe) != kRigheScelte.end()) {
        scelte.righe = static_cast<std::int16_t>(*righe);
    }
    if (const auto colonne = Intero(*impostazioni, kColonne);
        colonne && *colonne >= 1 && *colonne <= kColonneMassime) {
        scelte.colonne = static_cast<std::int16_t>(*colonne);
    }
    const QString carattere = impostazioni->value(kCarattere).toString();
    for (const GrandezzaCarattere& g : kGrandezzeCarattere) {
        if (NomeDi(g.punti) == carattere) scelte.punti = g.punti;
    }
    return scelte;
}

void SalvaScelte(const QString& gruppo, const ScelteFinestra& scelte) {
    const std::unique_ptr<QSettings> impostazioni = Impostazioni();
    if (!impostazioni) return;
    impostazioni->beginGroup(gruppo);
    impostazioni->setValue(kRighe, scelte.righe);
    impostazioni->setValue(kColonne, scelte.colonne);
    impostazioni->setValue(kCarattere, NomeDi(scelte.punti));
    impostazioni->endGroup();
    impostazioni->sync();
}

}  // namespace schede
