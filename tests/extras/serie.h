// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the class-set tests share: the tool run in-process over the test windows, a set cut
// into its sheets, and the "A + B = ..." cells of the test kind read back, from a sheet's own
// text or from its printout.

#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/exercises/finestre.h"
#include "tests/extras/finestre_di_prova.h"
#include "tests/support/lancia.h"
#include "tests/support/testo_scheda.h"

namespace schede::test {

/// The tool run in-process, over the test windows unless others are given.
inline EsitoCli Lancia(const std::vector<std::string>& argomenti,
                       std::span<const FinestraStampa> finestre = FinestreDiProva()) {
    return LanciaCli(argomenti, finestre);
}

/// `testo` cut at every `separatore`: n separators give n + 1 parts, empty ones included.
inline std::vector<std::string> Dividi(const std::string& testo, char separatore) {
    std::vector<std::string> parti{""};
    for (const char c : testo) {
        if (c == separatore) {
            parti.emplace_back();
        } else {
            parti.back() += c;
        }
    }
    return parti;
}

/// The words of a text, split at white space of any kind (line ends and form feeds included).
inline std::vector<std::string> Parole(const std::string& testo) {
    std::istringstream flusso(testo);
    std::vector<std::string> parole;
    for (std::string parola; flusso >> parola;) parole.push_back(parola);
    return parole;
}

/// One "A + B = R" cell of the test kind: R is the blank (underscores) on a worksheet and the
/// sum on a correction.
struct Somma {
    std::string a, b, risultato;
};

/// The cells of a sheet text of the test kind, row by row, in order; throws (test::Celle)
/// when a row is not made only of such cells.
inline std::vector<Somma> SommeDellaScheda(const std::string& testo) {
    static const std::regex cella(R"((\d+) \+ (\d+) = (_+|\d+) +)");
    std::vector<Somma> somme;
    for (const std::string& riga : Scomponi(testo).righe) {
        for (const auto& gruppi : Celle(riga, cella)) {
            somme.push_back({gruppi[0], gruppi[1], gruppi[2]});
        }
    }
    return somme;
}

/// The cells found in a printed text, in order, wherever its lines were broken: its words are
/// joined by single spaces and searched.
inline std::vector<Somma> SommeStampate(const std::string& testo) {
    static const std::regex cella(R"((\d+) \+ (\d+) = (_+|\d+))");
    std::string unito;
    for (const std::string& parola : Parole(testo)) unito += parola + " ";
    std::vector<Somma> somme;
    for (auto it = std::sregex_iterator(unito.begin(), unito.end(), cella);
         it != std::sregex_iterator(); ++it) {
        somme.push_back({(*it)[1], (*it)[2], (*it)[3]});
    }
    return somme;
}

}  // namespace schede::test
