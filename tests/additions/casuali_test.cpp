// SPDX-License-Identifier: GPL-3.0-or-later

// Many clock-seeded sheets at the largest grid: every correction cell is read back and
// checked against the exact arithmetic of its worksheet cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/maschere.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/additions/addizioni.h"
#include "engine/exercises/finestre.h"
#include "tests/support/banco.h"
#include "tests/support/sorgente_scriptata.h"
#include "tests/support/testo_scheda.h"

namespace schede::test {
namespace {

// Each kind pairs two regular expressions with a cell check: the expressions split a worksheet
// cell and its correction cell into groups, and the check reads those groups back as exact
// decimals and redoes the sum. VerificaSchede runs both over the sheets and also compares the
// draws a sheet consumed with what its kind needs. Kinds 1 to 4 share VerificaCostante, kinds 5 to
// 8 share VerificaAddizione.
constexpr int kSchede = 40;
constexpr int kRighe = 25;
constexpr int kColonne = 6;
// 25 x 6 = 150 exercises a sheet. The grid is not passed to SuMolteSchede, so these constants have
// to match the one used there, or the draw counts below fail.
constexpr std::size_t kEsercizi = std::size_t{kRighe} * kColonne;

/// Checks one worksheet cell against its correction cell; returns how many operands are
/// whole (kinds 7 and 8 draw once more for each whole operand).
using VerificaCella = std::function<int(const Gruppi& scheda, const Gruppi& correzione)>;

// The cell checks index the groups captured here: cellaCorrezione captures the same operands as
// cellaScheda and then the result, one group more.
struct Tipo {
    int numero;
    std::string messaggio;
    std::regex cellaScheda;
    std::regex cellaCorrezione;
    std::size_t estrazioniPerEsercizio;  // without the extra draws of whole operands
    bool estrazioniPerIntero;            // kinds 7 and 8
};

bool HaVirgola(const std::string& testo) { return testo.find(',') != std::string::npos; }
bool HaPunto(const std::string& testo) { return testo.find('.') != std::string::npos; }

// interi is shared by the two callbacks: the first adds up the whole operands cell by cell, the
// second sets the sheet's draws against that total. A kind 7 sheet with 100 whole operands may
// take from 150 x 6 = 900 to 1000 draws.
void VerificaSchede(const Tipo& tipo, const VerificaCella& verifica) {
    std::size_t interi = 0;
    test::SuMolteSchede(
        kAddizioni, tipo.numero, tipo.messaggio, kSchede, tipo.cellaScheda, tipo.cellaCorrezione,
        [&](const Gruppi& s, const Gruppi& c) {
            interi += static_cast<std::size_t>(verifica(s, c));
        },
        [&](std::size_t estratte) {
            const std::size_t minimo = kEsercizi * tipo.estrazioniPerEsercizio;
            if (tipo.estrazioniPerIntero) {
                // Every whole-drawn operand is whole; a decimal draw may be whole as well.
                EXPECT_GE(estratte, minimo);
                EXPECT_LE(estratte, minimo + interi);
            } else {
                EXPECT_EQ(estratte, minimo);
            }
            // The count belongs to one sheet; carried over, it would raise the next sheet's upper
            // limit and hide surplus draws.
            interi = 0;
        });
}

// ---- Kinds 1 to 4 -------------------------------------------------------------------------

Decimale ValoreCostante(const std::string& testo) { return LeggiNumero(testo); }

int VerificaCostante(const Gruppi& s, const Gruppi& c, const std::string& costanteAttesa) {
    EXPECT_EQ(s[0], c[0]) << "operand differs between worksheet and correction";
    EXPECT_EQ(s[1], c[1]) << "constant differs between worksheet and correction";
    // An empty costanteAttesa leaves the constant free among the three that the expression admits.
    if (!costanteAttesa.empty()) {
        EXPECT_EQ(s[1], costanteAttesa);
    }
    const Decimale a = LeggiAllineato(c[0]);
    // The limits are 1 / 1000 = 0,001 and 9999 / 10 = 999,9.
    EXPECT_GE(a, Decimale::daMillesimi(1));
    EXPECT_LE(a, Decimale::daMillesimi(999'900));
    EXPECT_EQ(a.eIntero(), !HaVirgola(c[0])) << c[0];
    const Decimale r = LeggiAllineato(c[2]);
    // Compared as exact decimals, not as text, so the padding in front of the result does not
    // matter: 999,9 + 0,1 has to read back as 1000.
    EXPECT_EQ(r, a + ValoreCostante(c[1])) << c[0] << " + " << c[1] << " = " << c[2];
    EXPECT_EQ(r.eIntero(), !HaVirgola(c[2])) << c[2];
    return 0;
}

// Numbers of kinds 1 to 4 are never grouped.
const std::string kNumeroCostante = R"(( *[0-9]+(?:,[0-9]{1,3})?))";
const std::string kCostante = R"((1|0,1|0,01))";

Tipo TipoCostante(int numero, std::string messaggio, std::size_t estrazioni) {
    // Fourteen blanks close both cells: one after the ___ and 13 of separator on the worksheet,
    // two after the result and 12 of separator on the correction.
    return Tipo{
        numero,
        std::move(messaggio),
        std::regex(kNumeroCostante + " \\+ " + kCostante + " = ___ {14}"),
        std::regex(kNumeroCostante + " \\+ " + kCostante + " = " + kNumeroCostante + " {14}"),
        estrazioni,
        false};
}

TEST(SchedeCasuali, Kind1AddsOneUnit) {
    // Three draws: the range die and the two behind NumeroCasuale.
    VerificaSchede(TipoCostante(1, "AGGIUNGI SEMPRE UN'UNITA'", 3),
                   [](const Gruppi& s, const Gruppi& c) { return VerificaCostante(s, c, "1"); });
}

TEST(SchedeCasuali, Kind2AddsOneTenth) {
    VerificaSchede(TipoCostante(2, "AGGIUNGI SEMPRE UN DECIMO", 3),
                   [](const Gruppi& s, const Gruppi& c) { return VerificaCostante(s, c, "0,1"); });
}

TEST(SchedeCasuali, Kind3AddsOneHundredth) {
    VerificaSchede(TipoCostante(3, "AGGIUNGI SEMPRE UN CENTESIMO", 3),
                   [](const Gruppi& s, const Gruppi& c) { return VerificaCostante(s, c, "0,01"); });
}

TEST(SchedeCasuali, Kind4MixesTheThreeConstants) {
    // The fourth draw is the die that picks the constant, thrown after the operand's three.
    VerificaSchede(TipoCostante(4, "ESEGUI LE ADDIZIONI", 4),
                   [](const Gruppi& s, const Gruppi& c) { return VerificaCostante(s, c, ""); });
}

// ---- Kinds 5 to 8 -------------------------------------------------------------------------

enum class Addendi { Decimali, Misti };

// Checks the operands and the sum; returns how many operands are whole.
int VerificaAddizione(const Gruppi& s, const Gruppi& c, Addendi sorta) {
    // The worksheet expression has one group per operand, so its size gives their number, and the
    // sum sits in the correction at index operandi.
    const std::size_t operandi = s.size();
    EXPECT_EQ(c.size(), operandi + 1);
    Decimale somma;
    int interi = 0;
    for (std::size_t i = 0; i < operandi; ++i) {
        EXPECT_EQ(s[i], c[i]) << "operand " << i + 1 << " differs between the two texts";
        const Decimale x = LeggiAllineato(c[i]);
        somma += x;
        if (x.eIntero()) ++interi;
        if (sorta == Addendi::Decimali) {
            // The decimal mask alone: a whole value, written without a comma, came from one
            // division.
            EXPECT_EQ(x.eIntero(), !HaVirgola(c[i])) << c[i];
            EXPECT_GT(x, Decimale());
            EXPECT_LE(x, Decimale::daMillesimi(999'900));
            if (x.eIntero()) {
                EXPECT_LE(x, Decimale::daIntero(99)) << c[i];
            }
        } else {
            EXPECT_EQ(x.eIntero(), !HaVirgola(c[i])) << c[i];
            // The point groups thousands, so it shows from 1.000 upwards and not in 999,9.
            EXPECT_EQ(x >= Decimale::daIntero(1000), HaPunto(c[i])) << c[i];
            EXPECT_GE(x, Decimale());
            // A whole operand is the whole part of 9999 x r with r below 1, hence 0 to 9998; a
            // decimal one stops at 9999 / 10 = 999,9.
            EXPECT_LE(x, x.eIntero() ? Decimale::daIntero(9998) : Decimale::daMillesimi(999'900))
                << c[i];
        }
    }
    const std::string& testoSomma = c[operandi];
    EXPECT_EQ(LeggiNumero(testoSomma), somma) << "wrong sum " << testoSomma;
    EXPECT_EQ(somma.eIntero(), !HaVirgola(testoSomma)) << testoSomma;
    EXPECT_EQ(somma >= Decimale::daIntero(1000), HaPunto(testoSomma)) << testoSomma;
    return interi;
}

const std::string kNumero = R"(( *[0-9][0-9.]*(?:,[0-9]{1,3})?))";

Tipo TipoAddendi(int numero, int operandi, std::size_t estrazioni, bool perIntero) {
    std::string operazione = kNumero;
    // Starts at 1 because the first operand is already there; three operands give three groups.
    for (int i = 1; i < operandi; ++i) operazione += " \\+ " + kNumero;
    return Tipo{numero, "ESEGUI LE ADDIZIONI", std::regex(operazione + " = ___ {14}"),
                // The sum is not padded and nothing but the separator follows it.
                std::regex(operazione + " = ([0-9][0-9.]*(?:,[0-9]{1,3})?) {12}"), estrazioni,
                perIntero};
}

TEST(SchedeCasuali, Kind5AddsTwoDecimals) {
    VerificaSchede(TipoAddendi(5, 2, 6, false), [](const Gruppi& s, const Gruppi& c) {
        // The count of whole operands is dropped: this kind takes exactly 2 x 3 draws, whatever
        // values come out.
        VerificaAddizione(s, c, Addendi::Decimali);
        return 0;
    });
}

TEST(SchedeCasuali, Kind6AddsADecimalAndAWholeNumber) {
    VerificaSchede(TipoAddendi(6, 2, 8, false), [](const Gruppi& s, const Gruppi& c) {
        // Three draws for each of two decimals, then the die that picks which one to replace and
        // the whole number put in its place: 8 in all, with at least one operand whole.
        EXPECT_GE(VerificaAddizione(s, c, Addendi::Misti), 1) << "no whole operand";
        return 0;
    });
}

TEST(SchedeCasuali, Kind7AddsTwoMixedOperands) {
    VerificaSchede(TipoAddendi(7, 2, 6, true), [](const Gruppi& s, const Gruppi& c) {
        // The count goes back to VerificaSchede: an operand takes three draws, or four when the
        // die asks for a whole number.
        return VerificaAddizione(s, c, Addendi::Misti);
    });
}

TEST(SchedeCasuali, Kind8AddsThreeMixedOperands) {
    VerificaSchede(TipoAddendi(8, 3, 9, true), [](const Gruppi& s, const Gruppi& c) {
        return VerificaAddizione(s, c, Addendi::Misti);
    });
}

}  // namespace
}  // namespace schede::test
