// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PDF files of the command-line tool, rendered as the printer prints.

#include <string>
#include <vector>

namespace schede::cli {

/// One PDF file to write: its path, as the user gave it, and its texts, each already wrapped.
struct FilePdf {
    std::string percorso;
    std::vector<std::string> testi;
};

/// Whether this build of the tool can write PDF files.
bool PdfDisponibile();

/// Writes every file, each text starting on a new page, at `punti` points. A file is replaced
/// only whole: if any file cannot be written, none of them is written or changed (unless the
/// disk fails between the last two renames). Returns an Italian message, or "" on success.
std::string ScriviPdf(const std::vector<FilePdf>& file, int punti);

}  // namespace schede::cli
