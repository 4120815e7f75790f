// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PDF files of the command-line tool, rendered as the printer prints.

#include <span>
#include <string>
#include <vector>

#include "engine/core/scheda.h"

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

/// Writes `contenuto` to `percorso` whole or not at all (a full disk leaves the old file as it
/// was). Returns an Italian message, or "" on success.
std::string ScriviFileIntero(const std::string& percorso, const std::string& contenuto);

/// The page layouts other than the printer's own.
enum class Impaginazione { Tabella, Colonna };

/// Lays `serie` out once and writes the worksheets to `scheda` and their corrections to
/// `correzione`, both or neither, as ScriviPdf does. Returns an Italian message, or "".
std::string ScriviPdfImpaginati(const std::string& scheda, const std::string& correzione,
                                std::span<const Scheda> serie, Impaginazione impaginazione,
                                int punti);

}  // namespace schede::cli
