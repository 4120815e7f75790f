#pragma once
// What the tests of the numbers window share: a sheet on scripted draws, one exercise taken
// out of a 1 x 1 sheet, and the checks of how a number is written.

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/nuova_scheda.h"
#include "engine/core/scheda.h"
#include "tests/support/sorgente_scriptata.h"
#include "tests/support/testo_scheda.h"

namespace schede::test {

struct Banco {
    SorgenteScriptata caso;
    StatoCondiviso stato;
    Scheda testi;
    Contesto contesto{caso, stato, testi};

    Banco(std::vector<double> estrazioni, int righe, int colonne) : caso(std::move(estrazioni)) {
        stato.Righe = static_cast<std::int16_t>(righe);
        stato.Colonne = static_cast<std::int16_t>(colonne);
    }
};

inline std::string Spazi(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

inline std::string Intestazione(const std::string& messaggio) {
    return "\r\n       " + messaggio + "\r\n\r\n";
}

inline std::vector<double> Unisci(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// One exercise on a 1 x 1 sheet, its separators checked and taken off. The script must be
/// used up exactly: that is the number of draws of the exercise.
inline Cella UnaCella(Generatore generatore, std::vector<double> estrazioni, Separatori sep,
                      StatoCondiviso* statoFinale = nullptr) {
    Banco banco(std::move(estrazioni), 1, 1);
    generatore(banco.contesto);
    EXPECT_EQ(banco.caso.Rimaste(), 0u) << "draws left unused";
    if (statoFinale) *statoFinale = banco.stato;
    const auto scheda = Scomponi(banco.testi.scheda);
    const auto correzione = Scomponi(banco.testi.correzione);
    EXPECT_EQ(scheda.righe.size(), 1u);
    EXPECT_EQ(correzione.righe.size(), 1u);
    Cella cella{scheda.righe.at(0), correzione.righe.at(0)};
    EXPECT_TRUE(cella.scheda.ends_with(Spazi(sep.scheda)) &&
                !cella.scheda.ends_with(Spazi(sep.scheda + 1)))
        << "'" << cella.scheda << "'";
    EXPECT_TRUE(cella.correzione.ends_with(Spazi(sep.correzione)));
    cella.scheda.resize(cella.scheda.size() - static_cast<std::size_t>(sep.scheda));
    cella.correzione.resize(cella.correzione.size() - static_cast<std::size_t>(sep.correzione));
    return cella;
}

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

/// Sheets of 25 x 6 drawn from a clock-seeded source; every row's cells are matched with the
/// two regexes and handed to `controlla` with their capture groups.
template <typename Controllo>
void SuMolteSchede(Generatore generatore, const std::string& messaggio, int schede,
                   const std::regex& cellaScheda, const std::regex& cellaCorrezione,
                   Controllo controlla) {
    const std::uint64_t seme = SemeDallOrologio();
    SCOPED_TRACE("seed " + std::to_string(seme));
    SorgentePseudoCasuale caso(seme);
    StatoCondiviso stato;
    stato.Righe = 25;
    stato.Colonne = 6;
    for (int n = 0; n < schede; ++n) {
        Scheda testi;
        Contesto contesto{caso, stato, testi};
        generatore(contesto);
        const auto scheda = Scomponi(testi.scheda);
        const auto correzione = Scomponi(testi.correzione);
        ASSERT_EQ(scheda.messaggio, messaggio);
        ASSERT_EQ(correzione.messaggio, messaggio);
        ASSERT_EQ(scheda.righe.size(), 25u);
        ASSERT_EQ(correzione.righe.size(), 25u);
        for (std::size_t r = 0; r < 25; ++r) {
            const auto s = Celle(scheda.righe[r], cellaScheda);
            const auto c = Celle(correzione.righe[r], cellaCorrezione);
            ASSERT_EQ(s.size(), 6u) << scheda.righe[r];
            ASSERT_EQ(c.size(), 6u) << correzione.righe[r];
            for (std::size_t i = 0; i < 6; ++i) {
                SCOPED_TRACE("sheet " + std::to_string(n) + " row '" + correzione.righe[r] +
                             "' cell " + std::to_string(i));
                controlla(s[i], c[i]);
            }
        }
    }
}

}  // namespace schede::test
