// SPDX-License-Identifier: GPL-3.0-or-later

// The tool built without Qt: it writes texts only.
#include "tools/cli/pdf.h"

namespace schede::cli {

bool PdfDisponibile() { return false; }

std::string ScriviPdfImpaginati(const std::string&, const std::string&, std::span<const Scheda>,
                                const pagine::VoceImpaginazione&, const pagine::SceltePagina&) {
    return "questa versione di schede-cli non sa scrivere file PDF";
}

}  // namespace schede::cli
