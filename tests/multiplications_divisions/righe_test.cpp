// SPDX-License-Identifier: GPL-3.0-or-later

// The new kinds' sheets as the window and the direct print hold them: each cell read back
// from both texts, the operands written as the masks write them, and the answer exact, never
// ending with a bare comma.

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/scrivi_esercizio.h"
#include "engine/exercises/finestre.h"
#include "engine/exercises/multiplications/esercizio_in_riga.h"
#include "tests/support/banco.h"
#include "tests/support/testo_scheda.h"

namespace schede {
namespace {

// Checks multiplications and divisions written in a row from two sides. The parameterized test
// draws whole sheets, splits each cell with a regex and proves the answer by integer arithmetic on
// thousandths. The plain test builds a few chosen exercises with InRiga and compares their exact
// texts and their parts. The first covers many draws, the second pins down the padding and the
// form of the answer.
constexpr int kSchede = 20;  // 3.000 exercises per kind; the draws are checked by the 100.000

// What changes between the two operations, so that one test body serves both; the first test
// parameter is an index into the array of these.
struct Area_ {
    Area area;
    const char* messaggio;
    const char* segno;  // as the regex reads it
};

class Righe : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Righe, EveryCellReadsBackWithItsExactAnswer) {
    const auto [quale, tipo] = GetParam();
    const Area_ aree[] = {{kMoltiplicazioni, "ESEGUI LE MOLTIPLICAZIONI", "x"},
                          {kDivisioni, "ESEGUI LE DIVISIONI", ":"}};
    const Area_& a = aree[quale];
    // The captures shared by both texts are the padding, the first operand and the second operand;
    // the correction adds the answer as the fourth, read below as c[3]. The padding is captured
    // too, so that the two texts can be compared with it.
    const std::string operandi = std::string(R"(( *)([0-9.,]+) )") + a.segno + R"( ([0-9.,]+) = )";
    const std::regex scheda(operandi + R"( ________ {13})");
    const std::regex correzione(operandi + R"(([0-9.,]+) {12})");
    const bool moltiplica = a.area == kMoltiplicazioni;
    test::SuMolteSchede(
        a.area, tipo, a.messaggio, kSchede, scheda, correzione,
        [&](const test::Gruppi& s, const test::Gruppi& c) {
            // The ASSERT leaves only this lambda, so the later checks of this cell are skipped
            // when its two texts disagree.
            ASSERT_EQ(s[0] + s[1] + s[2], c[0] + c[1] + c[2]) << "the two texts differ";
            const Decimale primo = test::LeggiNumero(s[1]);
            const Decimale secondo = test::LeggiNumero(s[2]);
            const Decimale risposta = test::LeggiNumero(c[3]);
            EXPECT_TRUE(test::AllineatoA4(s[0], s[1]));
            EXPECT_TRUE(test::ScrittoBene(s[1], primo));
            EXPECT_TRUE(test::ScrittoBene(s[2], secondo));
            EXPECT_TRUE(test::ScrittoBene(c[3], risposta)) << "a whole answer has no comma";
            const __int128 p = primo.millesimi();
            const __int128 q = secondo.millesimi();
            const __int128 r = risposta.millesimi();
            if (moltiplica) {
                // Both sides are in millionths, so nothing is rounded: for 34,56 x 7 they are
                // 241920 x 1000 and 34560 x 7000, both 241.920.000.
                EXPECT_EQ(r * 1000, p * q) << s[1] << " x " << s[2] << " = " << c[3];
            } else {
                // The quotient is multiplied back instead of dividing, so a cut or rounded answer
                // fails: 24000 x 300 equals 7200 x 1000 for 7,2 : 0,3.
                EXPECT_EQ(r * q, p * 1000) << s[1] << " : " << s[2] << " = " << c[3];
            }
        });
}

// Range(2, 6) leaves out its end, so each operation runs with the kinds 2 to 5, eight tests in
// all, with names such as "divisioni_5".
INSTANTIATE_TEST_SUITE_P(Tipi, Righe,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Range(2, 6)),
                         [](const auto& riga) {
                             return std::string(std::get<0>(riga.param) == 0 ? "moltiplicazioni"
                                                                             : "divisioni") +
                                    "_" + std::to_string(std::get<1>(riga.param));
                         });

// The rows cover a first operand padded to four characters or already longer, a product that turns
// whole (2,5 x 4), a point between thousands, and a whole division with a decimal quotient (3 :
// 2).
TEST(InRiga, WritesTheRowsOfBothTexts) {
    struct Caso {
        std::int64_t primo, secondo, risultato;  // thousandths
        Operazione operazione;
        const char* scheda;
        const char* correzione;
    };
    for (const Caso c : {
             Caso{34560, 7000, 241920, Operazione::Prodotto, "34,56 x 7 =  ________",
                  "34,56 x 7 = 241,92"},
             Caso{2500, 4000, 10000, Operazione::Prodotto, " 2,5 x 4 =  ________", " 2,5 x 4 = 10"},
             Caso{999900, 9000, 8999100, Operazione::Prodotto, "999,9 x 9 =  ________",
                  "999,9 x 9 = 8.999,1"},
             Caso{7200, 300, 24000, Operazione::Quoziente, " 7,2 : 0,3 =  ________",
                  " 7,2 : 0,3 = 24"},
             Caso{3000, 2000, 1500, Operazione::Quoziente, "   3 : 2 =  ________",
                  "   3 : 2 = 1,5"},
         }) {
        const Esercizio esercizio =
            InRiga(c.operazione, Decimale::daMillesimi(c.primo), Decimale::daMillesimi(c.secondo),
                   Decimale::daMillesimi(c.risultato));
        EXPECT_EQ(TestoScheda(esercizio), c.scheda);
        EXPECT_EQ(TestoCorrezione(esercizio), c.correzione);
        // The layouts' parts: the operation, then the blank with its answer.
        const std::vector<Parte> parti = Parti(esercizio);
        // This must stop the test on failure, since parti[1] is read next. The parts carry no
        // padding, so the leading spaces of the expected row are skipped before comparing.
        ASSERT_EQ(parti.size(), 2u);
        EXPECT_TRUE(parti[1].daRiempire);
        EXPECT_EQ(
            parti[0].testo + " " + parti[1].testo,
            std::string(c.correzione).substr(std::string(c.correzione).find_first_not_of(' ')));
    }
}

}  // namespace
}  // namespace schede
