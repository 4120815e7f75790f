// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the numbers window writes a number: the check its tests share.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/decimale.h"
#include "tests/support/testo_scheda.h"

namespace schede::test {

/// An Italian number as Formatta writes it with a whole and a decimal mask: no comma when
/// whole, decimals without trailing zeros, no leading zeros, points between thousands only
/// when `raggruppa`; and it reads back as `valore`.
inline ::testing::AssertionResult ScrittoBene(const std::string& testo, Decimale valore,
                                              bool raggruppa) {
    static const std::regex interoRaggruppato(R"((0|[1-9]\d{0,2}(\.\d{3})*))");
    static const std::regex decimaleRaggruppato(R"((0|[1-9]\d{0,2}(\.\d{3})*),\d{0,2}[1-9])");
    static const std::regex intero(R"((0|[1-9]\d*))");
    static const std::regex decimale(R"((0|[1-9]\d*),\d{0,2}[1-9])");
    const std::regex& forma = valore.eIntero() ? (raggruppa ? interoRaggruppato : intero)
                                               : (raggruppa ? decimaleRaggruppato : decimale);
    if (!std::regex_match(testo, forma)) {
        return ::testing::AssertionFailure() << "badly written: '" << testo << "'";
    }
    if (LeggiNumero(testo) != valore) {
        return ::testing::AssertionFailure()
               << "'" << testo << "' is not " << valore.millesimi() << " thousandths";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace schede::test
