// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/qt/caratteri.h"

#include <fontconfig/fontconfig.h>

#include <QFont>

namespace schede {

QString SostitutoDi(const QString& nome) {
    if (nome == kArial) return QStringLiteral("Liberation Sans");               // fonts-liberation
    if (nome == kArialNarrow) return QStringLiteral("Liberation Sans Narrow");  // the same
    if (nome == kComicSans) return QStringLiteral("Comic Neue");                // fonts-comic-neue
    if (nome == kMsSansSerif) return QStringLiteral("Liberation Sans");
    return nome;
}

void FissaSostituzioniCaratteri() {
    for (const QString& nome : {kArial, kArialNarrow, kComicSans, kMsSansSerif}) {
        QFont::removeSubstitutions(nome);
        QFont::insertSubstitution(nome, SostitutoDi(nome));
    }
}

// fontconfig is thread-safe: were Qt to ask for it first, one of the two readings is dropped.
ConfigurazioneCaratteri::ConfigurazioneCaratteri() : m_lettura([] { FcInit(); }) {}

ConfigurazioneCaratteri::~ConfigurazioneCaratteri() { Attendi(); }

void ConfigurazioneCaratteri::Attendi() {
    if (m_lettura.joinable()) m_lettura.join();
}

}  // namespace schede
