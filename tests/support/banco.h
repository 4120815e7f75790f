// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bench every generator test runs on: a window's dispatch table with its shared state,
// texts and scripted draws; one exercise taken out of a 1 x 1 sheet; the pieces of an
// expected sheet text; and many clock-seeded sheets read back cell by cell.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/nuova_scheda.h"
#include "engine/core/scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/stato_condiviso.h"
#include "tests/support/sorgente_scriptata.h"
#include "tests/support/testo_scheda.h"

namespace schede::test {

/// A script of draws.
using Estrazioni = std::vector<double>;

/// The draws of several steps, one after the other.
Estrazioni Unisci(std::initializer_list<Estrazioni> parti);

/// `n` spaces: a separator or a padding.
std::string Spazi(int n);

/// The header of a sheet with its instruction line: CR LF, 7 spaces, the line, CR LF, CR LF.
std::string Intestazione(const std::string& messaggio);

/// One window's shared state, texts and scripted source. Not copyable: the context refers to
/// the bench's own members.
struct Banco {
    SorgenteScriptata caso;
    StatoCondiviso stato;
    Scheda testi;
    Contesto contesto{caso, stato, testi};
    TabellaGeneratori tabella;

    Banco() = default;
    /// A sheet of `righe` x `colonne` exercises of `tipo` from `tabella`, on `estrazioni`.
    Banco(TabellaGeneratori tabella, int tipo, int righe, int colonne, Estrazioni estrazioni = {});
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    /// Builds the sheet through NuovaScheda, as the window does.
    void Genera();
};

/// A sheet of `righe` x `colonne` exercises of `tipo` from `tabella` and any source, built
/// through NuovaScheda as the window builds it, over texts that still hold an older sheet.
Scheda SchedaDa(TabellaGeneratori tabella, SorgenteCasuale& caso, int tipo, int righe, int colonne);

/// Runs a 1 x 1 sheet of `tipo` on exactly `estrazioni` and returns its one cell without the
/// separators, which it checks. Fails the test when a draw is left over, and returns an empty
/// cell when the sheet has not one row or a cell lacks its separator. `statoFinale`, when
/// given, receives the shared state as the generator left it.
Cella UnaCella(TabellaGeneratori tabella, int tipo, Estrazioni estrazioni,
               Separatori separatori = {}, StatoCondiviso* statoFinale = nullptr);

/// One exercise drawn from exactly `estrazioni`: its worksheet and correction cells, without
/// their separators.
struct CasoCella {
    std::string nome;
    int tipo;
    Estrazioni estrazioni;
    std::string scheda;
    std::string correzione;
};

inline void PrintTo(const CasoCella& caso, std::ostream* os) { *os << caso.nome; }

/// The name of a TEST_P row.
inline std::string NomeCaso(const ::testing::TestParamInfo<CasoCella>& info) {
    return info.param.nome;
}

/// The case alone on a 1 x 1 sheet of `tabella` (default separators): both its cells, every
/// scripted draw taken and none more.
void VerificaCella(TabellaGeneratori tabella, const CasoCella& caso);

/// A number padded in front to width 4 by Allinea: `spazi` is the padding, `numero` the rest.
::testing::AssertionResult AllineatoA4(const std::string& spazi, const std::string& numero);

/// Sheets of 25 x 6 of `tipo` drawn from one clock-seeded source (the seed is in the trace);
/// every row's cells are matched with the two regexes and handed to `controlla` with their
/// capture groups.
template <typename Controllo>
void SuMolteSchede(TabellaGeneratori tabella, int tipo, const std::string& messaggio, int schede,
                   const std::regex& cellaScheda, const std::regex& cellaCorrezione,
                   Controllo controlla) {
    const std::uint64_t seme = SemeDallOrologio();
    SCOPED_TRACE("seed " + std::to_string(seme));
    SorgentePseudoCasuale caso(seme);
    StatoCondiviso stato;
    stato.Tipo = static_cast<std::int16_t>(tipo);
    stato.Righe = 25;
    stato.Colonne = 6;
    for (int n = 0; n < schede; ++n) {
        Scheda testi;
        Contesto contesto{caso, stato, testi};
        NuovaScheda(contesto, tabella);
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
