// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PDF files of the command-line tool, in any of the page layouts.

#include <span>
#include <string>

#include "engine/core/scheda.h"
#include "engine/layout/elenco_impaginazioni.h"

namespace schede::cli {

/// Whether this build of the tool can write PDF files.
bool PdfDisponibile();

/// Whether the high-legibility font is installed itself (not stood in for by another).
bool CarattereLeggibileInstallato();

/// Writes `contenuto` to `percorso` whole or not at all (a full disk leaves the old file as it
/// was). Returns an Italian message, or "" on success.
std::string ScriviFileIntero(const std::string& percorso, const std::string& contenuto);

/// Lays `serie` out once as `impaginazione` says, and writes the worksheets to `scheda` and
/// their corrections to `correzione`, both or neither: if either cannot be written, neither
/// is written or changed (unless the disk fails between the two renames). Returns an Italian
/// message, or "". `entrano`, if given, gets Pagine::entranoPerRiga of the worksheets.
std::string ScriviPdfImpaginati(const std::string& scheda, const std::string& correzione,
                                std::span<const Scheda> serie,
                                const pagine::VoceImpaginazione& impaginazione,
                                const pagine::SceltePagina& scelte, int* entrano = nullptr);

/// Lays `serie` out once as `impaginazione` says and writes the worksheets, then their
/// corrections (or the compact key), to the one file `percorso`, whole or not at all (a full
/// disk leaves the old file as it was). Returns an Italian message, or "". `entrano` as above.
std::string ScriviPdfUnico(const std::string& percorso, std::span<const Scheda> serie,
                           const pagine::VoceImpaginazione& impaginazione,
                           const pagine::SceltePagina& scelte, int* entrano = nullptr);

}  // namespace schede::cli
