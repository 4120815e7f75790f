// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/testo_scheda.h"

#include <stdexcept>

namespace schede::test {

// Takes the text of a sheet apart so that tests can compare its pieces. Linee cuts it at each CR
// LF, Scomponi checks those lines against the layout and keeps the message and the rows, Celle
// cuts a row into cells, and LeggiNumero reads a number. Text that does not fit makes the last
// three throw.
std::vector<std::string> Linee(std::string_view testo) {
    std::vector<std::string> linee;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = testo.find("\r\n", inizio);
        if (fine == std::string_view::npos) {
            // What follows the last CR LF is a line even when empty: "a\r\n" gives "a" and "".
            // Scomponi relies on it.
            linee.emplace_back(testo.substr(inizio));
            return linee;
        }
        linee.emplace_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 2;
    }
}

TestoScheda Scomponi(std::string_view testo) {
    // Four lines are a message with no rows, and each row adds two.
    const std::vector<std::string> linee = Linee(testo);
    // "", "       msg", "", then per row: "    cells", "", and the final "" after the last CR LF.
    if (linee.size() < 4 || !linee[0].empty() || !linee[2].empty() || !linee.back().empty() ||
        linee[1].rfind("       ", 0) != 0 || (linee.size() - 4) % 2 != 0) {
        throw std::runtime_error("not a sheet layout");
    }
    TestoScheda scheda;
    scheda.messaggio = linee[1].substr(7);
    for (std::size_t i = 3; i + 1 < linee.size(); i += 2) {
        if (linee[i].rfind("    ", 0) != 0 || !linee[i + 1].empty()) {
            throw std::runtime_error("bad row " + std::to_string((i - 3) / 2 + 1));
        }
        scheda.righe.push_back(linee[i].substr(4));
    }
    return scheda;
}

std::vector<std::vector<std::string>> Celle(const std::string& riga, const std::regex& cella) {
    std::vector<std::vector<std::string>> celle;
    auto inizio = riga.cbegin();
    std::smatch trovato;
    while (inizio != riga.cend()) {
        // match_continuous holds the match to inizio, so stray text between cells is an error and
        // is not skipped.
        if (!std::regex_search(inizio, riga.cend(), trovato, cella,
                               std::regex_constants::match_continuous)) {
            throw std::runtime_error("row is not made of cells: '" + riga + "' at " +
                                     std::to_string(inizio - riga.cbegin()));
        }
        // An empty match would leave inizio where it is and loop for ever.
        if (trovato.length(0) == 0) throw std::runtime_error("empty cell match");
        std::vector<std::string> gruppi;
        for (std::size_t g = 1; g < trovato.size(); ++g) gruppi.push_back(trovato[g].str());
        celle.push_back(std::move(gruppi));
        inizio = trovato[0].second;
    }
    return celle;
}

Decimale LeggiNumero(std::string_view testo) {
    static const std::regex numero(R"(^(\d{1,3}(?:\.\d{3})*|\d+)(?:,(\d{0,3}))?$)");
    const std::string t(testo);
    std::smatch m;
    if (!std::regex_match(t, m, numero)) throw std::runtime_error("not a number: '" + t + "'");
    std::string intera = m[1].str();
    std::erase(intera, '.');
    std::string decimali = m[2].str();
    while (decimali.size() < 3) decimali += '0';
    // In thousandths: "1.234,5" gives 1234 and "500", so 1234500.
    return Decimale::daMillesimi(std::stoll(intera) * 1000 + std::stoll(decimali));
}

}  // namespace schede::test
