// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Word wrap for printing: the printer does not wrap long lines by itself.

#include <string>
#include <string_view>

namespace schede {

/// Print widths, in characters: the worksheet and its correction.
inline constexpr int kLarghezzaScheda = 100;
inline constexpr int kLarghezzaCorrezione = 90;

/// Breaks `testo` into lines of at most `larghezza` + 1 characters (the limit, the space after
/// the last word included). Only spaces and CR are break points; a CR that fits ends its line
/// and the LF after it counts as the first character of the next one. Spaces at both ends of
/// the text are dropped first. A word longer than a line is cut at the limit: no character is
/// ever lost. Widths count Unicode characters of the UTF-8 text, and runs in linear time.
/// The result always ends with CR LF.
///
/// **Example**: `SpezzaRighe("aa bb cc", 5)` gives "aa bb \r\ncc\r\n";
/// `SpezzaRighe("", 100)` gives "\r\n".
std::string SpezzaRighe(std::string_view testo, int larghezza);

/// `testo` with each run of spaces made one and none at either end: the words as a reader of
/// the page sees them, whatever spaces the text masks pad them with.
///
/// **Example**: `Compatto("  6 - 1 =    5  ")` gives "6 - 1 = 5".
std::string Compatto(std::string_view testo);

/// "Scheda k di N": which sheet of a set, the same words in every layout.
std::string SchedaDi(int k, int n);

/// Sheet `k` (from 1) of a set of `n` as the direct print lays it out: "Scheda k di N" on a
/// line of its own when there is more than one, then the text wrapped at `larghezza`. Each
/// worksheet of a set and its correction carry the same heading, so that they can be paired.
///
/// **Example**: `InSerie("a", 100, 2, 3)` gives "Scheda 2 di 3\r\na\r\n".
std::string InSerie(std::string_view testo, int larghezza, int k, int n);

}  // namespace schede
