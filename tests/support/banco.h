// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bench every generator test runs on: a window's dispatch table with its shared state,
// texts and scripted draws; one exercise taken out of a 1 x 1 sheet; the pieces of an
// expected sheet text; how numbers should be written; and many clock-seeded sheets read back
// cell by cell.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/nuova_scheda.h"
#include "engine/core/scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/stato_condiviso.h"
#include "engine/exercises/finestre.h"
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

/// One exercise as the grid wrote it: its worksheet form and its correction form.
struct Cella {
    std::string scheda;
    std::string correzione;
};

/// The sheet's exercises as the writer writes them, in order.
std::vector<Cella> CelleDi(const Scheda& scheda);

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

/// How a text written by the masks should look: `raggruppa`, points between thousands.
struct Scrittura {
    bool raggruppa = true;
};

/// An Italian number as the masks write it: no leading zeros, decimals without trailing zeros,
/// a whole value without a comma, thousands as `come` says; and it reads back as `valore`.
::testing::AssertionResult ScrittoBene(const std::string& testo, Decimale valore,
                                       Scrittura come = {});

/// The number inside a text padded in front by Allinea to width 4; a wrong padding fails the
/// test.
std::string Allineato(const std::string& testo);
/// The same number, read back exactly.
Decimale LeggiAllineato(const std::string& testo);

/// The groups of one cell, as Celle gives them.
using Gruppi = std::vector<std::string>;

/// Checks one worksheet cell (its groups) against its correction cell.
using ControlloCelle = std::function<void(const Gruppi& scheda, const Gruppi& correzione)>;

/// `schede` sheets of 25 x 6 of `tipo` of `area`, each from its own seed taken from the clock
/// (the trace names it, with the command line that prints the same sheet). Every row's cells
/// are matched with the two regexes and handed to `controlla`; after each sheet `dopo`, when
/// given, gets how many draws it took. Stops at the first sheet with a failure.
void SuMolteSchede(Area area, int tipo, const std::string& messaggio, int schede,
                   const std::regex& cellaScheda, const std::regex& cellaCorrezione,
                   const ControlloCelle& controlla,
                   const std::function<void(std::size_t estratte)>& dopo = {});

/// A sheet of `righe` x `colonne` of `tipo` of `area`, drawn from `seme` as the command line
/// draws it.
Scheda SchedaDalSeme(Area area, int tipo, int righe, int colonne, std::uint64_t seme);

}  // namespace schede::test
