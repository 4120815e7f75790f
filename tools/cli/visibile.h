// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the tool echoes of its input reaches a terminal: a control character in a value given
// to it (an escape sequence that would move the cursor or retitle the window) is shown as its
// code instead, "\x1b". Line breaks of the messages themselves stay.

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace schede::cli {

/// `testo` with every control character written as its code: "a\x1b[2Jb" -> "a\\x1b[2Jb".
std::string Visibile(std::string_view testo);

/// A stream that passes everything to `destinazione` through Visibile, line breaks apart.
class SoloVisibili final : public std::streambuf {
  public:
    explicit SoloVisibili(std::ostream& destinazione) : m_destinazione(destinazione) {}

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    std::ostream& m_destinazione;
    bool m_dopoC2 = false;  // the first byte of a UTF-8 character that may be a C1 control
};

}  // namespace schede::cli
