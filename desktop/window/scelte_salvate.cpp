// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/scelte_salvate.h"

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

QVariantMap LeggiGruppo(const QString& gruppo) {
    QVariantMap valori;
    const std::unique_ptr<QSettings> impostazioni = Impostazioni();
    if (!impostazioni) return valori;
    impostazioni->beginGroup(gruppo);
    for (const QString& chiave : impostazioni->childKeys()) {
        valori.insert(chiave, impostazioni->value(chiave));
    }
    return valori;
}

void SalvaGruppo(const QString& gruppo, const QVariantMap& valori) {
    const std::unique_ptr<QSettings> impostazioni = Impostazioni();
    if (!impostazioni) return;
    impostazioni->beginGroup(gruppo);
    for (auto valore = valori.begin(); valore != valori.end(); ++valore) {
        impostazioni->setValue(valore.key(), valore.value());
    }
    impostazioni->endGroup();
    impostazioni->sync();
}

std::optional<int> Intero(const QVariantMap& valori, const QString& chiave) {
    bool ok = false;
    const int valore = valori.value(chiave).toString().toInt(&ok);
    return ok ? std::optional<int>(valore) : std::nullopt;
}

ScelteFinestra LeggiScelte(const QString& gruppo) {
    ScelteFinestra scelte;
    const QVariantMap impostazioni = LeggiGruppo(gruppo);
    if (const auto righe = Intero(impostazioni, kRighe);
        righe &&
        std::find(kRigheScelte.begin(), kRigheScelte.end(), *righe) != kRigheScelte.end()) {
        scelte.righe = static_cast<std::int16_t>(*righe);
    }
    if (const auto colonne = Intero(impostazioni, kColonne);
        colonne && *colonne >= 1 && *colonne <= kColonneMassime) {
        scelte.colonne = static_cast<std::int16_t>(*colonne);
    }
    const QString carattere = impostazioni.value(kCarattere).toString();
    for (const GrandezzaCarattere& g : kGrandezzeCarattere) {
        if (NomeDi(g.punti) == carattere) scelte.punti = g.punti;
    }
    return scelte;
}

void SalvaScelte(const QString& gruppo, const ScelteFinestra& scelte) {
    SalvaGruppo(
        gruppo,
        {{kRighe, scelte.righe}, {kColonne, scelte.colonne}, {kCarattere, NomeDi(scelte.punti)}});
}

}  // namespace schede
