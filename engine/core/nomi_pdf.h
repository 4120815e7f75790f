// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The names of a sheet's two PDF files: NAME.pdf for the worksheet, NAME-correzione.pdf beside
// it for the correction.

#include <string>
#include <string_view>

namespace schede {

inline constexpr std::string_view kEstensionePdf = ".pdf";

/// Whether `nome` ends with ".pdf", in capitals or not.
bool FinisceConPdf(std::string_view nome);

/// `nome` with ".pdf" at its end: as it is if it has one, else with ".pdf" added.
std::string ConEstensionePdf(std::string_view nome);

/// The correction's file beside the worksheet's: "classe.pdf" -> "classe-correzione.pdf"; a
/// name without ".pdf" gets it first ("classe" -> "classe-correzione.pdf").
std::string NomeCorrezionePdf(std::string_view scheda);

}  // namespace schede
