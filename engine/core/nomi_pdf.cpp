// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/nomi_pdf.h"

#include <algorithm>

namespace schede {

// Derives both PDF names from one test of the ending, which the other two functions build on.
bool FinisceConPdf(std::string_view nome) {
    // Without this check the unsigned subtraction below would wrap for a name such as "a", and
    // substr would throw.
    if (nome.size() < kEstensionePdf.size()) return false;
    const std::string_view fine = nome.substr(nome.size() - kEstensionePdf.size());
    return std::equal(fine.begin(), fine.end(), kEstensionePdf.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

std::string ConEstensionePdf(std::string_view nome) {
    std::string conEstensione(nome);
    if (!FinisceConPdf(nome)) conEstensione += kEstensionePdf;
    return conEstensione;
}

std::string NomeCorrezionePdf(std::string_view scheda) {
    std::string nome = ConEstensionePdf(scheda);
    // Goes in before the last four characters, so "classe.PDF" keeps its capitals:
    // "classe-correzione.PDF".
    nome.insert(nome.size() - kEstensionePdf.size(), "-correzione");
    return nome;
}

}  // namespace schede
