// SPDX-License-Identifier: GPL-3.0-or-later

// The working in column on worked examples: what a teacher writes on the board.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/cifre.h"
#include "engine/core/divisione_in_colonna.h"
#include "engine/core/moltiplicazione_in_colonna.h"

namespace schede {
namespace {

// Runs multiplication and division in column on worked examples and compares the result piece by
// piece with what a person would write. M builds the inputs from thousandths, so M(34560) is
// 34,56. The two parameterised suites take their rows from case structs that hold the inputs next
// to the expected partials, steps and written results. Both check the number of rows before
// indexing into them, then compare the final number as text, so that its zeros and comma count
// too. Plain tests cover the digit writing, the refused divisions and the layout of the
// remainders.
Decimale M(std::int64_t millesimi) { return Decimale::daMillesimi(millesimi); }

TEST(ScriviInCifre, KeepsEveryDigitAndLeadsWithZero) {
    struct Caso {
        // The pair is the digits as one whole number, then how many of them follow the comma: {6,
        // 2} is 6 hundredths.
        NumeroInCifre numero;
        const char* testo;
        int cifre;
    };
    for (const Caso c :
         {Caso{{100, 1}, "10,0", 3}, Caso{{6, 2}, "0,06", 3}, Caso{{1234, 0}, "1234", 4},
          Caso{{3456, 2}, "34,56", 4}, Caso{{5, 1}, "0,5", 2}, Caso{{0, 0}, "0", 1}}) {
        EXPECT_EQ(ScriviInCifre(c.numero), c.testo);
        // Zeros written in front count as digits and the comma does not: "0,06" has 3.
        EXPECT_EQ(QuanteCifre(c.numero), c.cifre) << c.testo;
    }
    // Zeros at the end of the decimals are dropped, while those of the whole part stay: 34,560
    // becomes 3456 with 2 decimals, and 70,000 becomes 70 with none, not 7.
    EXPECT_EQ(InCifre(M(34560)), (NumeroInCifre{3456, 2}));
    EXPECT_EQ(InCifre(M(70000)), (NumeroInCifre{70, 0}));
}

// Expected result of one multiplication. An empty parziali means that the second factor has a
// single digit, so the product is written straight away.
struct CasoMoltiplicazione {
    const char* nome;
    Decimale primo;
    Decimale secondo;
    std::vector<std::int64_t> parziali;  // from the units digit leftwards
    const char* prodotto;                // as the column writes it
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoMoltiplicazione& caso, std::ostream* os) { *os << caso.nome; }

class Moltiplicazione : public ::testing::TestWithParam<CasoMoltiplicazione> {};

TEST_P(Moltiplicazione, PartialProductsShiftedAndTheCommaCounted) {
    const CasoMoltiplicazione& c = GetParam();
    const MoltiplicazioneInColonna lavoro = IncolonnaMoltiplicazione(c.primo, c.secondo);
    // A fatal check, because the loop below indexes both lists with the same i.
    ASSERT_EQ(lavoro.parziali.size(), c.parziali.size());
    for (std::size_t i = 0; i < c.parziali.size(); ++i) {
        EXPECT_EQ(lavoro.parziali[i].cifre, c.parziali[i]);
        // A partial keeps its own digits and carries the shift apart. For 34,56 x 17 the rows are
        // 3456 x 7 = 24192 with shift 0 and 3456 x 1 = 3456 with shift 1; 24192 + 34560 = 58752,
        // written 587,52.
        EXPECT_EQ(lavoro.parziali[i].spostamento, static_cast<int>(i));
    }
    // Compared as text because the column keeps the zeros that the count of decimals asks for:
    // 1,25 x 3,2 has 2 + 1 decimals and must read "4,000", not "4".
    EXPECT_EQ(ScriviInCifre(lavoro.prodotto), c.prodotto);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Moltiplicazione,
    ::testing::Values(
        CasoMoltiplicazione{"one_digit_no_partials", M(34560), M(7000), {}, "241,92"},
        CasoMoltiplicazione{"every_digit_kept_2_5_x_4", M(2500), M(4000), {}, "10,0"},
        CasoMoltiplicazione{"two_digits", M(34560), M(17000), {24192, 3456}, "587,52"},
        CasoMoltiplicazione{"zeros_in_front_0_2_x_0_3", M(200), M(300), {}, "0,06"},
        CasoMoltiplicazione{"whole_times_decimal", M(123000), M(4500), {615, 492}, "553,5"},
        CasoMoltiplicazione{"decimal_times_decimal", M(1250), M(3200), {250, 375}, "4,000"},
        CasoMoltiplicazione{
            "a_zero_digit_gives_a_row_of_0", M(12000), M(105000), {60, 0, 12}, "1260"}),
    [](const auto& riga) { return std::string(riga.param.nome); });

// One step of the working. The rows below fill it by position, so the order of the fields matters:
// {7, 2, 6, 1, 0, 2, ...} reads 7 by 3 gives 2, product 6, remainder 1, at digit 0, with a 2
// brought down.
struct CasoPasso {
    std::int64_t dividendo, cifra, prodotto, resto;
    // posto is the index, from 0 at the left, of the dividend's digit where the group ends,
    // counting a leading zero: in 0,45 : 5 the group 45 ends at 2. abbassata is -1 on the last
    // step, where nothing is brought down.
    int posto, abbassata;
    // zeroAggiunto marks a 0 brought down past the dividend's last digit. virgola marks the step
    // after which the quotient takes its comma, as in 3 : 2 after the first digit.
    bool zeroAggiunto, virgola;
};

struct CasoDivisione {
    const char* nome;
    Decimale dividendo;
    Decimale divisore;
    // With 1 both numbers have been taken times 10, as 7,2 : 0,3 becomes 72 : 3; with 0 they stay
    // as given.
    int scala;
    const char* fatta;  // the division worked, after the scaling
    std::vector<CasoPasso> passi;
    const char* quoziente;
    std::vector<std::int64_t> resti;  // the short way's numbers
};

void PrintTo(const CasoDivisione& caso, std::ostream* os) { *os << caso.nome; }

class Divisione : public ::testing::TestWithParam<CasoDivisione> {};

TEST_P(Divisione, StepByStepTheItalianWay) {
    const CasoDivisione& c = GetParam();
    const DivisioneInColonna lavoro = IncolonnaDivisione(c.dividendo, c.divisore);
    EXPECT_EQ(lavoro.scala, c.scala);
    EXPECT_EQ(ScriviInCifre(lavoro.dividendo) + " : " + std::to_string(lavoro.divisore), c.fatta);
    // Fatal for the same reason as the partials: the loop reads both lists at i.
    ASSERT_EQ(lavoro.passi.size(), c.passi.size());
    for (std::size_t i = 0; i < c.passi.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const PassoDivisione& p = lavoro.passi[i];
        const CasoPasso& a = c.passi[i];
        EXPECT_EQ(p.dividendo, a.dividendo);
        EXPECT_EQ(p.cifra, a.cifra);
        EXPECT_EQ(p.prodotto, a.prodotto);
        EXPECT_EQ(p.resto, a.resto);
        EXPECT_EQ(p.posto, a.posto);
        EXPECT_EQ(p.abbassata, a.abbassata);
        EXPECT_EQ(p.zeroAggiunto, a.zeroAggiunto);
        EXPECT_EQ(p.virgola, a.virgola);
    }
    EXPECT_EQ(ScriviInCifre(lavoro.quoziente), c.quoziente);
    std::vector<std::int64_t> resti;
    // These values join the remainder to the digit brought down: in 72 : 3 the remainder 1 and the
    // 2 give 12, then the final 0 stands alone.
    for (const RigaResti& r : SoloIResti(lavoro)) resti.push_back(r.valore);
    EXPECT_EQ(resti, c.resti);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Divisione,
    ::testing::Values(
        CasoDivisione{"decimal_divisor_scaled_first",
                      M(7200),
                      M(300),
                      1,
                      "72 : 3",
                      {{7, 2, 6, 1, 0, 2, false, false}, {12, 4, 12, 0, 1, -1, false, false}},
                      "24",
                      {12, 0}},
        CasoDivisione{"whole_dividend_a_0_brought_down_with_the_comma",
                      M(3000),
                      M(2000),
                      0,
                      "3 : 2",
                      {{3, 1, 2, 1, 0, 0, true, true}, {10, 5, 10, 0, 1, -1, false, false}},
                      "1,5",
                      {10, 0}},
        CasoDivisione{"remainder_0_goes_on_while_digits_are_left",
                      M(4200),
                      M(4000),
                      0,
                      "4,2 : 4",
                      {{4, 1, 4, 0, 0, 2, false, true},
                       {2, 0, 0, 2, 1, 0, true, false},
                       {20, 5, 20, 0, 2, -1, false, false}},
                      "1,05",
                      {2, 20, 0}},
        CasoDivisione{"first_group_past_the_comma",
                      M(450),
                      M(5000),
                      0,
                      "0,45 : 5",
                      {{45, 9, 45, 0, 2, -1, false, false}},
                      "0,09",
                      {0}},
        CasoDivisione{"whole_quotient_ending_in_0",
                      M(120000),
                      M(4000),
                      0,
                      "120 : 4",
                      {{12, 3, 12, 0, 1, 0, false, false}, {0, 0, 0, 0, 2, -1, false, false}},
                      "30",
                      {0, 0}},
        CasoDivisione{"three_decimals_by_8",
                      M(901000),
                      M(8000),
                      0,
                      "901 : 8",
                      {{9, 1, 8, 1, 0, 0, false, false},
                       {10, 1, 8, 2, 1, 1, false, false},
                       {21, 2, 16, 5, 2, 0, true, true},
                       {50, 6, 48, 2, 3, 0, true, false},
                       {20, 2, 16, 4, 4, 0, true, false},
                       {40, 5, 40, 0, 5, -1, false, false}},
                      "112,625",
                      {10, 21, 50, 20, 40, 0}},
        CasoDivisione{"divisor_with_a_decimal_and_dividend_with_two",
                      M(450),
                      M(500),
                      1,
                      "4,5 : 5",
                      {{45, 9, 45, 0, 1, -1, false, false}},
                      "0,9",
                      {0}}),
    [](const auto& riga) { return std::string(riga.param.nome); });

// 1 : 3 would go on for ever. A dividend of 0 is refused with the same exception, so callers can't
// pass one and expect a quotient of 0.
TEST(Divisione, RefusesWhatDoesNotEnd) {
    EXPECT_THROW(IncolonnaDivisione(M(1000), M(3000)), std::invalid_argument);
    EXPECT_THROW(IncolonnaDivisione(M(0), M(3000)), std::invalid_argument);
}

TEST(SoloIResti, EachRemainderTakesItsSquaresUnderItsDigit) {
    // 4,2 : 4: 0 with the 2 brought down is "02" under the 2; then 20 under the added 0.
    const std::vector<RigaResti> righe = SoloIResti(IncolonnaDivisione(M(4200), M(4000)));
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].cifre, 2);
    EXPECT_EQ(righe[0].posto, 1);
    EXPECT_EQ(righe[1].cifre, 2);
    EXPECT_EQ(righe[1].posto, 2);
    EXPECT_EQ(righe[2].cifre, 1);
    // The final remainder brings nothing down, so it takes one square and stays under the same
    // digit as the row before it.
    EXPECT_EQ(righe[2].posto, 2);
}

}  // namespace
}  // namespace schede
