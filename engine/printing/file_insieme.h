// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a worksheet and its correction as files that land together or not at all.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace schede {

/// The file that could not be written, and why (Qt's words); empty when all were written.
struct FileNonScritto {
    QString percorso;
    QString motivo;
};

/// Writes every file beside its place first and only then puts them all in place, so that
/// nothing half-written is left and an existing file is replaced only when all can be. Empty
/// content counts as a failure of that file.
///
/// **Example**: `ScriviInsieme({{"a.pdf", pdfScheda}, {"a-correzione.pdf", pdfCorrezione}})`.
FileNonScritto ScriviInsieme(const std::vector<std::pair<QString, QByteArray>>& file);

}  // namespace schede
