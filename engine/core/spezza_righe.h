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

}  // namespace schede
