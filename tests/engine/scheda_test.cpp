// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/scheda.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/nuova_scheda.h"
#include "tests/support/banco.h"
#include "tests/support/sorgente_scriptata.h"
#include "tests/support/testo_scheda.h"

namespace schede {
namespace {

using test::Banco;

// The smallest exercise: "n = ___ " on the worksheet, "n = n" on the correction.
Esercizio Uno(int n) {
    // The last `true` marks the result as the blank: the worksheet shows "___ " there and the
    // correction the number. With a single term no plus sign is written.
    return Esercizio{
        Operazione::Somma, {{Decimale::daIntero(n)}}, {Decimale::daIntero(n), {}, true}};
}

TEST(FaiIntestazione, WritesTheSameHeaderToBothTexts) {
    Scheda testi;
    FaiIntestazione(testi, "ESEGUI LE ADDIZIONI");
    // The heading is an empty line, seven spaces and the message, then another empty line, all
    // with CR LF endings.
    EXPECT_EQ(testi.scheda, "\r\n       ESEGUI LE ADDIZIONI\r\n\r\n");
    EXPECT_EQ(testi.correzione, testi.scheda);
}

TEST(Griglia, LaysOutRowsCellsSeparatorsAndRowEnds) {
    Banco banco;
    banco.stato.Righe = 2;
    banco.stato.Colonne = 3;
    // Counted up at each call, so the numbers in the text show the order in which the grid asks
    // for its exercises.
    int numero = 0;
    Griglia(banco.contesto, "MSG", [&] { return Uno(++numero); });
    // Builds the expected text on its own, cell by cell. The worksheet and the correction differ
    // in the answer and in the spaces after each cell, 13 and 12 by default.
    auto testo = [](bool correzione, int separatore) {
        std::string atteso = "\r\n       MSG\r\n\r\n";
        for (int riga = 0; riga < 2; ++riga) {
            atteso += "    ";
            for (int colonna = 1; colonna <= 3; ++colonna) {
                // Counts along the rows: the second cell of the second row is 1 * 3 + 2 = 5.
                const std::string n = std::to_string(riga * 3 + colonna);
                atteso += n;
                atteso += correzione ? " = " : " = ___ ";
                if (correzione) atteso += n;
                atteso.append(static_cast<std::size_t>(separatore), ' ');
            }
            atteso += "\r\n\r\n";
        }
        return atteso;
    };
    EXPECT_EQ(banco.testi.scheda, testo(false, 13));
    EXPECT_EQ(banco.testi.correzione, testo(true, 12));
    // The grid also leaves its message in the state, besides writing it in the heading.
    EXPECT_EQ(banco.stato.Messaggio, "MSG");
    // The exercises are kept as they were drawn, row by row.
    ASSERT_EQ(banco.testi.esercizi.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(banco.testi.esercizi[static_cast<std::size_t>(i)], Uno(i + 1));
}

TEST(Griglia, WideSeparatorsAreFifteenAndFourteen) {
    Banco banco;
    banco.stato.Righe = 3;
    banco.stato.Colonne = 1;
    Griglia(
        banco.contesto, "M", [] { return Uno(7); }, Separatori{15, 14});
    // Scomponi splits a text into its message and its rows, without the indentation of each row,
    // which is why the expected strings below start at the number. Separatori gives the
    // worksheet's spaces first and the correction's second.
    const test::TestoScheda scheda = test::Scomponi(banco.testi.scheda);
    const test::TestoScheda correzione = test::Scomponi(banco.testi.correzione);
    ASSERT_EQ(scheda.righe.size(), 3u);
    for (const std::string& riga : scheda.righe)
        EXPECT_EQ(riga, std::string("7 = ___ ").append(15, ' '));
    for (const std::string& riga : correzione.righe)
        EXPECT_EQ(riga, std::string("7 = 7").append(14, ' '));
}

TEST(Griglia, SmallestAndLargestGridsShareTheLayout) {
    for (auto [righe, colonne] : {std::pair{3, 1}, std::pair{25, 6}}) {
        Banco banco;
        banco.stato.Righe = static_cast<std::int16_t>(righe);
        banco.stato.Colonne = static_cast<std::int16_t>(colonne);
        int celle = 0;
        // The count shows that the generator is called exactly once per cell, 150 times for 25
        // rows of 6. An extra call would use up random draws and change the exercises that follow.
        Griglia(banco.contesto, "ESEGUI", [&] {
            ++celle;
            return Uno(5);
        });
        EXPECT_EQ(celle, righe * colonne);
        const test::TestoScheda scheda = test::Scomponi(banco.testi.scheda);
        EXPECT_EQ(scheda.messaggio, "ESEGUI");
        ASSERT_EQ(scheda.righe.size(), static_cast<std::size_t>(righe));
        std::string attesa;
        // The separator follows the last cell of a row as well, so no column is a special case.
        for (int c = 0; c < colonne; ++c) attesa.append("5 = ___ ").append(13, ' ');
        for (const std::string& riga : scheda.righe) EXPECT_EQ(riga, attesa);
    }
}

// Generators for the dispatch tests: each writes its own mark and makes one draw.
void GeneratoreUno(Contesto& c) {
    // The draw is not used for the exercise; it lets the tests count how many generators have run.
    c.Estrai();
    Griglia(c, "UNO", [] { return Uno(1); });
}
void GeneratoreTre(Contesto& c) {
    c.Estrai();
    Griglia(c, "TRE", [] { return Uno(3); });
}
void GeneratoreDue(Contesto& c) {
    c.Estrai();
    Griglia(c, "DUE", [] { return Uno(2); });
}
// Tipo counts from 1, so kind 3 is the entry at index 2. Each generator's mark matches its place
// in this table.
constexpr std::array<Generatore, 3> kTabella{GeneratoreUno, GeneratoreDue, GeneratoreTre};

TEST(NuovaScheda, EmptiesBothTextsThenCallsTheGeneratorOfTipo) {
    Banco banco;
    // One draw for each of the two NuovaScheda calls below; the final count shows that no other
    // generator ran.
    banco.caso.Aggiungi({0.5, 0.5});
    banco.stato.Righe = 3;
    banco.stato.Colonne = 1;
    banco.testi = {"vecchia scheda", "vecchia correzione"};
    banco.stato.Tipo = 3;
    NuovaScheda(banco.contesto, kTabella);
    EXPECT_EQ(test::Scomponi(banco.testi.scheda).messaggio, "TRE");
    EXPECT_EQ(test::Scomponi(banco.testi.correzione).messaggio, "TRE");
    const std::string prima = banco.testi.scheda;
    banco.stato.Tipo = 1;
    NuovaScheda(banco.contesto, kTabella);
    EXPECT_EQ(test::Scomponi(banco.testi.scheda).messaggio, "UNO");
    // The new sheet replaces the old one: without the emptying, "TRE" would still be there ahead
    // of "UNO".
    EXPECT_EQ(banco.testi.scheda.find("TRE"), std::string::npos);
    EXPECT_EQ(banco.caso.Estratte(), 2u);
}

TEST(NuovaScheda, ATipoOutsideTheTableLeavesBothTextsEmpty) {
    // 0 and 4 are the nearest values outside the table of three. The list names its type because
    // plain numbers would make it a list of int.
    for (const std::int16_t tipo : std::initializer_list<std::int16_t>{0, 4, -1, 100}) {
        Banco banco;
        banco.testi = {"vecchia scheda", "vecchia correzione"};
        banco.stato.Tipo = tipo;
        banco.stato.Righe = 5;
        banco.stato.Colonne = 2;
        NuovaScheda(banco.contesto, kTabella);
        // The old texts go even though no generator runs, so a wrong kind never leaves the
        // previous sheet showing.
        EXPECT_TRUE(banco.testi.scheda.empty()) << tipo;
        EXPECT_TRUE(banco.testi.correzione.empty()) << tipo;
        // No draw is made either, so the sequence of random numbers is not moved on.
        EXPECT_EQ(banco.caso.Estratte(), 0u);
    }
}

TEST(Contesto, NumeroCasualeSetsMassimoBeforeItDraws) {
    Banco banco;
    banco.caso.Aggiungi(test::Casuale(123, 100, 999));
    // The number drawn is 1,23, which is 1230 thousandths. Besides returning it, NumeroCasuale
    // leaves the limit and the number in the shared state.
    EXPECT_EQ(banco.contesto.NumeroCasuale(999).millesimi(), 1230);
    EXPECT_EQ(banco.stato.Massimo, 999);
    EXPECT_EQ(banco.stato.Numero.millesimi(), 1230);
}

}  // namespace
}  // namespace schede
