// SPDX-License-Identifier: GPL-3.0-or-later

// Many full sheets (25 rows of 6) from clock-seeded sources: every correction cell is read
// back and its answer must be the exact difference (or complement) of its worksheet cell.
// A failure names its seed; `schede-cli --area sottrazioni --tipo T --righe 25 --colonne 6
// --seme S --correzione` shows the same sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/sorgente_casuale.h"
#include "tests/subtractions/banco_sottrazioni.h"
#include "tests/support/sorgente_scriptata.h"
#include "tests/support/testo_scheda.h"

namespace schede::test {
namespace {

constexpr int kFogli = 100;
// The rows and columns are read by DrawsPerExercise alone; PerOgniCella does not pass them on, so
// changing them leaves the size of its sheets as it is.
constexpr int kRighe = 25;
constexpr int kColonne = 6;

// The test for empty comes first because back() on an empty string is undefined.
bool FiniscePerVirgola(const std::string& testo) { return !testo.empty() && testo.back() == ','; }

const Decimale kZero{};
const Decimale kUno = Decimale::daIntero(1);

// The capture groups of the two patterns reach the check as `s` (worksheet) and `c` (correction),
// counted from 0 without the whole match. Adding or removing a group therefore shifts the indexes
// used in the lambdas.
struct Regole {
    std::regex scheda;
    std::regex correzione;
};

void PerOgniCella(int tipo, const std::string& messaggio, const Regole& regole,
                  const ControlloCelle& verifica) {
    SuMolteSchede(kSottrazioni, tipo, messaggio, kFogli, regole.scheda, regole.correzione,
                  verifica);
}

// Kinds 1 to 4: minuend, constant, difference. A worksheet cell ends with one space before
// its 13; a correction cell with two before its 12.
const Regole kRegoleCostante{
    std::regex(R"(( *[0-9.,]+) - (1|0,1|0,01) = ___ {14})"),
    std::regex(R"(( *[0-9.,]+) - (1|0,1|0,01) = ( *[0-9.,]+) {14})"),
};

// Reads the minuend, constant and difference back as numbers and subtracts again. The smallest
// minuend allowed is 1,001, just above the largest constant, which is why the difference must be
// strictly positive.
void VerificaCostante(int tipo, const std::string& messaggio) {
    // In the order of kinds 1 to 3, since the kind less one is the index: kind 2 reads 100
    // thousandths, or 0,1.
    const Decimale costanti[] = {Decimale::daMillesimi(1000), Decimale::daMillesimi(100),
                                 Decimale::daMillesimi(10)};
    // Declared outside the lambda and captured by reference, so it gathers the constants of all
    // the sheets; one cell can show only one of them.
    std::set<std::int64_t> viste;
    PerOgniCella(tipo, messaggio, kRegoleCostante, [&](const Gruppi& s, const Gruppi& c) {
        EXPECT_EQ(s[0], c[0]);
        EXPECT_EQ(s[1], c[1]);
        const std::string testoM = Allineato(c[0]);
        const std::string testoD = Allineato(c[2]);
        const Decimale m = LeggiNumero(testoM);
        // Needs no Allineato: the pattern admits just the three bare constants here, with no
        // leading spaces.
        const Decimale k = LeggiNumero(c[1]);
        const Decimale d = LeggiNumero(testoD);
        EXPECT_EQ(d, m - k) << c[0] << " - " << c[1] << " = " << c[2];
        EXPECT_GT(d, kZero);
        EXPECT_GE(m, Decimale::daMillesimi(1001));
        EXPECT_LE(m, Decimale::daMillesimi(1000900));
        // Formatta: a whole value never shows a comma, and nothing is grouped.
        EXPECT_FALSE(FiniscePerVirgola(testoM)) << testoM;
        EXPECT_FALSE(FiniscePerVirgola(testoD)) << testoD;
        // The pattern lets dots through, so it is this check that refuses 1.000,9 where 1000,9 is
        // due.
        EXPECT_EQ(testoM.find('.'), std::string::npos) << testoM;
        // Kind 4 has no constant of its own, and its index would fall past the end of the array.
        if (tipo <= 3) {
            EXPECT_EQ(k, costanti[tipo - 1]);
        }
        viste.insert(k.millesimi());
    });
    if (tipo == 4) {
        EXPECT_EQ(viste.size(), 3u) << "kind 4 mixes the three constants";
    }
}

TEST(FogliCasuali, Kind1_DifferenceIsExact) { VerificaCostante(1, "TOGLI SEMPRE UN'UNITA'"); }
TEST(FogliCasuali, Kind2_DifferenceIsExact) { VerificaCostante(2, "TOGLI SEMPRE UN DECIMO"); }
TEST(FogliCasuali, Kind3_DifferenceIsExact) { VerificaCostante(3, "TOGLI SEMPRE UN CENTESIMO"); }
TEST(FogliCasuali, Kind4_DifferenceIsExact) { VerificaCostante(4, "ESEGUI LE SOTTRAZIONI"); }

// Kinds 5 to 8: minuend, subtrahend and difference; a whole one never ends with a comma.
const Regole kRegoleDueNumeri{
    std::regex(R"(( *[0-9.,]+) - ( *[0-9.,]+) = ___ {14})"),
    std::regex(R"(( *[0-9.,]+) - ( *[0-9.,]+) = ([0-9.,]+) {12})"),
};

// Keeps each operand both as text and as a value, because the rules of a kind look at how it is
// written as well as how large it is.
struct Operazione {
    std::string testoM, testoS;
    Decimale m, s;
};

// Runs the checks common to kinds 5 to 8 on each cell, then hands the operands to the kind's own
// rules. An exact difference that is not negative already proves that the minuend is not below the
// subtrahend.
void VerificaDueNumeri(int tipo, const std::function<void(const Operazione&)>& regoleDelTipo) {
    PerOgniCella(tipo, "ESEGUI LE SOTTRAZIONI", kRegoleDueNumeri,
                 [&](const Gruppi& s, const Gruppi& c) {
                     EXPECT_EQ(s[0], c[0]);
                     EXPECT_EQ(s[1], c[1]);
                     Operazione op{Allineato(c[0]), Allineato(c[1]), {}, {}};
                     op.m = LeggiNumero(op.testoM);
                     op.s = LeggiNumero(op.testoS);
                     const Decimale d = LeggiNumero(c[2]);
                     EXPECT_EQ(d, op.m - op.s) << c[0] << " - " << c[1] << " = " << c[2];
                     EXPECT_GE(d, kZero) << c[0] << " - " << c[1];
                     EXPECT_GE(op.s, kZero);
                     EXPECT_FALSE(FiniscePerVirgola(c[2])) << c[2];
                     regoleDelTipo(op);
                 });
}

TEST(FogliCasuali, Kind5_DifferenceIsExact) {
    VerificaDueNumeri(5, [](const Operazione& op) {
        // The decimal mask on both: a whole operand is written without its comma.
        EXPECT_FALSE(FiniscePerVirgola(op.testoM)) << op.testoM;
        EXPECT_FALSE(FiniscePerVirgola(op.testoS)) << op.testoS;
        // The extremes come from 9999 over 10, which is 999,9, and from 1 over 1000, which is
        // 0,001; a subtrahend of 0 is not allowed in this kind.
        EXPECT_LE(op.m, Decimale::daMillesimi(999900));
        EXPECT_GE(op.s, Decimale::daMillesimi(1));
    });
}

TEST(FogliCasuali, Kind6_DifferenceIsExact) {
    VerificaDueNumeri(6, [](const Operazione& op) {
        EXPECT_TRUE(op.s.eIntero()) << op.testoS;
        EXPECT_GE(op.s, kUno);
        // Equality has to pass: 0,25 raised by 3 becomes 3,25 with subtrahend 3, so both whole
        // parts are 3. Without a raise the subtrahend is strictly below the whole part.
        EXPECT_LE(op.s.parteIntera(), op.m.parteIntera());
        EXPECT_FALSE(FiniscePerVirgola(op.testoM)) << op.testoM;
        EXPECT_FALSE(FiniscePerVirgola(op.testoS)) << op.testoS;
        // The largest decimal draw, 999,9, with the largest raise, 7.
        EXPECT_LE(op.m, Decimale::daMillesimi(1006900));
    });
}

TEST(FogliCasuali, Kind7_DifferenceIsExact) {
    VerificaDueNumeri(7, [](const Operazione& op) {
        EXPECT_TRUE(op.m.eIntero()) << op.testoM;
        EXPECT_LE(op.m, Decimale::daIntero(998));
        EXPECT_LE(op.s, op.m);
        EXPECT_FALSE(FiniscePerVirgola(op.testoM)) << op.testoM;
        EXPECT_FALSE(FiniscePerVirgola(op.testoS)) << op.testoS;
    });
}

TEST(FogliCasuali, Kind8_DifferenceIsExact) {
    VerificaDueNumeri(8, [](const Operazione& op) {
        EXPECT_LE(op.m, Decimale::daIntero(9998));
        // Above 999,9 only whole minuends may appear: 1.234 passes, while 1.234,5 would fail.
        EXPECT_TRUE(op.m.eIntero() || op.m <= Decimale::daMillesimi(999900)) << op.testoM;
        EXPECT_FALSE(FiniscePerVirgola(op.testoM)) << op.testoM;
        EXPECT_FALSE(FiniscePerVirgola(op.testoS)) << op.testoS;
    });
}

TEST(FogliCasuali, Kind9_ComplementIsExact) {
    const Regole regole{std::regex(R"(([0-9,]+) \+ ________ = 1 {13})"),
                        std::regex(R"(([0-9,]+) \+ ([0-9,]+) = 1 {12})")};
    PerOgniCella(9, "COMPLETA L'UNITA'", regole, [](const Gruppi& s, const Gruppi& c) {
        EXPECT_EQ(s[0], c[0]);
        const Decimale f = LeggiNumero(c[0]);
        const Decimale complemento = LeggiNumero(c[1]);
        EXPECT_EQ(f + complemento, kUno) << c[0] << " + " << c[1];
        EXPECT_GT(f, kZero);
        EXPECT_GT(complemento, kZero);
        // The value is counted in thousandths: 0,07 is 70 and passes, while 0,075 would be 75 and
        // leave 5.
        EXPECT_EQ(f.millesimi() % 10, 0) << "tenths or hundredths only: " << c[0];
        EXPECT_FALSE(FiniscePerVirgola(c[1])) << c[1];
    });
}

TEST(FogliCasuali, Kind10_ComplementIsExact) {
    // The target's group takes digits only, so a target with a comma does not match at all.
    const Regole regole{std::regex(R"(([0-9,]+) \+ ________ = ________ {13})"),
                        std::regex(R"(([0-9,]+) \+ ([0-9,]+) = ([0-9]+) {12})")};
    PerOgniCella(
        10, "COMPLETA ALL'UNITA' SUCCESSIVA", regole, [](const Gruppi& s, const Gruppi& c) {
            EXPECT_EQ(s[0], c[0]);
            const Decimale x = LeggiNumero(c[0]);
            const Decimale complemento = LeggiNumero(c[1]);
            const Decimale traguardo = LeggiNumero(c[2]);
            EXPECT_EQ(x + complemento, traguardo) << c[0] << " + " << c[1] << " = " << c[2];
            EXPECT_FALSE(x.eIntero()) << c[0];
            // Computed from the worksheet number, not from the complement, so the two errors
            // cannot hide each other: 3,07 must lead to 4, and a sum that reaches 5 exactly would
            // still fail.
            EXPECT_EQ(traguardo, Decimale::daIntero(x.parteIntera() + 1));
            EXPECT_GE(traguardo, kUno);
            // The whole part goes from 0 to 10, so the next unit goes from 1 to 11.
            EXPECT_LE(traguardo, Decimale::daIntero(11));
            EXPECT_GT(complemento, kZero);
        });
}

// The draws of one exercise, over whole sheets: fixed for eight kinds, bounded for the two
// with an optional draw (kind 6's raise, kind 8's whole faces).
TEST(FogliCasuali, DrawsPerExercise) {
    struct Atteso {
        int tipo, minimo, massimo;
    };
    // Each entry is a kind with its fewest and most draws per exercise. The limits apply to the
    // total of a sheet of 150 cells: exactly 900 draws for kind 5, from 600 to 750 for kind 6.
    const Atteso attesi[] = {{1, 3, 3}, {2, 3, 3}, {3, 3, 3}, {4, 4, 4}, {5, 6, 6},
                             {6, 4, 5}, {7, 4, 4}, {8, 6, 8}, {9, 2, 2}, {10, 3, 3}};
    const std::uint64_t seme = SemeDallOrologio();
    constexpr std::size_t kCelle = std::size_t{kRighe} * kColonne;
    for (const Atteso& atteso : attesi) {
        SCOPED_TRACE("kind " + std::to_string(atteso.tipo) + ", seed " + std::to_string(seme));
        // A new source for each kind starts the count afresh, while the shared seed lets one
        // number in the trace reproduce any failure.
        SorgenteContata caso(seme);
        // The text is dropped, as only the number of draws matters here.
        SchedaSottrazioni(caso, atteso.tipo, kRighe, kColonne);
        EXPECT_GE(caso.Estratte(), kCelle * static_cast<std::size_t>(atteso.minimo));
        EXPECT_LE(caso.Estratte(), kCelle * static_cast<std::size_t>(atteso.massimo));
    }
}

}  // namespace
}  // namespace schede::test
