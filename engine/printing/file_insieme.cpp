// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/printing/file_insieme.h"

#include <QFile>
#include <QSaveFile>
#include <memory>

namespace schede {

FileNonScritto ScriviInsieme(const std::vector<std::pair<QString, QByteArray>>& file) {
    std::vector<std::unique_ptr<QSaveFile>> salvati;
    for (const auto& [percorso, contenuto] : file) {
        if (contenuto.isEmpty()) return {percorso, {}};
        auto salvato = std::make_unique<QSaveFile>(percorso);
        if (!salvato->open(QIODevice::WriteOnly) || salvato->write(contenuto) != contenuto.size()) {
            return {percorso, salvato->errorString()};
        }
        salvati.push_back(std::move(salvato));
    }
    for (std::size_t i = 0; i < salvati.size(); ++i) {
        if (!salvati[i]->commit()) {
            // No worksheet without its correction: take back the files already in place.
            for (std::size_t j = 0; j < i; ++j) QFile::remove(salvati[j]->fileName());
            return {salvati[i]->fileName(), salvati[i]->errorString()};
        }
    }
    return {};
}

}  // namespace schede
