// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading a sheet text back in tests: its header, its rows of exercises, the cells of a row
// and the Italian numbers inside them.

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/decimale.h"

namespace schede::test {

/// A sheet text taken apart: the instruction line and the exercise lines, without their
/// 4-space prefix. Throws std::runtime_error when the text does not have the sheet layout
/// (leading CR LF, 7 spaces and the instruction, an empty line, each row followed by one).
struct TestoScheda {
    std::string messaggio;
    std::vector<std::string> righe;
};
TestoScheda Scomponi(std::string_view testo);

/// Matches `cella` (a regex for one cell with its separator) again and again from the start
/// of `riga` to its end and returns each match's groups (group 1 onwards). Throws
/// std::runtime_error when the row is not made of such cells only.
std::vector<std::vector<std::string>> Celle(const std::string& riga, const std::regex& cella);

/// Reads an Italian number ("1.234,5", "0,25", "7", "70,") exactly. Throws on anything else.
Decimale LeggiNumero(std::string_view testo);

/// Splits a text at CR LF.
std::vector<std::string> Linee(std::string_view testo);

}  // namespace schede::test
