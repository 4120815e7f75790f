// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing numbers the Italian way: decimal comma, thousands point, never the machine's locale.
// The five masks of the sheets are data read by one writer; Formatta picks the whole or the
// decimal mask on the exact value; Allinea pads a text with spaces in front.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/decimale.h"
#include "engine/core/utf8.h"

namespace schede {

/// The masks the generators use. "#": optional digit, "0": digit always written,
/// ".": place of the decimal comma, ",": group thousands.
namespace maschera {
inline constexpr std::string_view Intera = "##0";
inline constexpr std::string_view InteraRaggruppata = "###,##0";
inline constexpr std::string_view DecimaleSemplice = "##0.###";
inline constexpr std::string_view DecimaleRaggruppata = "#,##0.###";
inline constexpr std::string_view DecimaleRaggruppataLarga = "###,##0.###";
}  // namespace maschera

/// Writes `valore` with `maschera`. A mask with decimals rounds to its decimals, drops the
/// trailing zeros but as many as its 0s after the point keep, and always writes the comma, so
/// a whole value ends with it.
///
/// **Example**: `ScriviMaschera(Decimale::daIntero(1000), "#,##0.###")` gives "1.000,";
/// `ScriviMaschera(Decimale::daMillesimi(250), "##0.###")` gives "0,25";
/// `ScriviMaschera(Decimale::daMillesimi(3500), "##0.00")` gives "3,50".
/// Throws std::invalid_argument for a text that is not a mask.
std::string ScriviMaschera(Decimale valore, std::string_view maschera);

/// Writes a whole value with `intera` and any other with `decimale`.
///
/// **Example**: `Formatta(Decimale::daIntero(5), "##0", "##0.###")` gives "5";
/// `Formatta(Decimale::daMillesimi(5500), "##0", "##0.###")` gives "5,5".
std::string Formatta(Decimale valore, std::string_view intera, std::string_view decimale);

/// The same for a double: it is first rounded to the nearest thousandth, so 0.1 + 0.2 is 0,3.
std::string Formatta(double valore, std::string_view intera, std::string_view decimale);

/// Puts spaces in front of `testo` until it has `larghezza` characters (not bytes).
///
/// **Example**: `Allinea("5", 4)` gives "   5"; `Allinea("0,001", 4)` stays "0,001".
std::string Allinea(std::string testo, std::size_t larghezza);

}  // namespace schede
