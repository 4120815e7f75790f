// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/scrivi_esercizio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace schede {
namespace {

// These tests check how an exercise, which holds only values, masks and marks for its blanks,
// becomes text. TestoScheda writes it with the blanks empty and TestoCorrezione with the answers
// in their place, while Parti gives the solved exercise as a list of pieces, each marked as answer
// or not. All three start from the same Esercizio, so each case of the main table checks them
// together. Values are given in thousandths through this helper. The later tests cover the
// relations, the writing of single numbers and the shapes the writer refuses.
Decimale M(std::int64_t millesimi) { return Decimale::daMillesimi(millesimi); }

// One mask for whole values, one for the others, and a width: 1000 thousandths become "   1",
// padded to 4 characters, while 6541 become "6,541", already longer than that.
constexpr Scrittura kOperando{maschera::InteraRaggruppata, maschera::DecimaleSemplice, 4};
// A single decimal mask for both kinds of value. A whole result loses the comma the mask would
// leave, so the total is "13" and not "13,".
constexpr Scrittura kSomma = SoloDecimale(maschera::DecimaleRaggruppata);
constexpr Scrittura kCorto{maschera::Intera, maschera::DecimaleSemplice, 4};

// The two texts are compared exactly, spaces included, because the columns of the sheet depend on
// them. In `parti` a `true` marks an answer; the pieces without it are given text.
struct Caso {
    const char* nome;
    Esercizio esercizio;
    std::string scheda;
    std::string correzione;
    std::vector<Parte> parti;
};

// Some forms compute nothing and trust the exercise to hold matching values. In the composition, 3
// with order 100 is "h 3" and 12 with order 0,01 is "c 12", and the result is given as 300 + 0,12
// = 300,12. In the decomposition 1.034,06 has 1 k, 3 da, 4 u and 6 c: hundreds and tenths are zero
// and have no entry. In the fraction 7000 over 1000000 is 7/1000, so 0,007 is written first and
// the numerator is left blank.
TEST(ScriviEsercizio, OgniFormaDaiValori) {
    // A row gives the operation, the terms, the result, the relation, whether the relation is the
    // blank, and the Forma. A term holds its value, its writing, its blank mark and the order it
    // refers to: M(100) is the tenth, hence "al decimo". The first string of Forma is the blank on
    // the worksheet and the second is added only to the end of the correction. Without a Forma the
    // blank is "___ " and nothing is added.
    const Caso casi[] = {
        {"a sum of two padded operands, the whole sum without its comma",
         {Operazione::Somma, {{M(1000), kOperando}, {M(6541), kOperando}}, {M(7541), kSomma, true}},
         "   1 + 6,541 = ___ ",
         "   1 + 6,541 = 7,541",
         {{"1 + 6,541 ="}, {"7,541", true}}},
        {"a whole difference: 808, never 808,",
         {Operazione::Differenza,
          {{M(949300), SoloDecimale(maschera::DecimaleSemplice, 4)},
           {M(141300), SoloDecimale(maschera::DecimaleSemplice, 4)}},
          {M(808000), kSomma, true}},
         "949,3 - 141,3 = ___ ",
         "949,3 - 141,3 = 808",
         {{"949,3 - 141,3 ="}, {"808", true}}},
        {"a whole operand with a decimal mask alone is padded as the shorter text",
         {Operazione::Somma,
          {{M(12000), SoloDecimale(maschera::DecimaleSemplice, 4)},
           {M(1000), SoloDecimale(maschera::DecimaleSemplice, 4)}},
          {M(13000), kSomma, true}},
         "  12 +    1 = ___ ",
         "  12 +    1 = 13",
         {{"12 + 1 ="}, {"13", true}}},
        {"a sum with thousands",
         {Operazione::Somma,
          {{M(9998000), kOperando}, {M(9998000), kOperando}},
          {M(19996000), kSomma, true}},
         "9.998 + 9.998 = ___ ",
         "9.998 + 9.998 = 19.996",
         {{"9.998 + 9.998 ="}, {"19.996", true}}},
        {"adding a constant: padded result and two spaces after it",
         {Operazione::Somma,
          {{M(86170), kCorto}, {M(100), Scrittura{maschera::Intera, maschera::DecimaleSemplice}}},
          {M(86270), kCorto, true},
          Relazione::Uguale,
          false,
          Forma{"___ ", "  "}},
         "86,17 + 0,1 = ___ ",
         "86,17 + 0,1 = 86,27  ",
         {{"86,17 + 0,1 ="}, {"86,27", true}}},
        {"completing the unit: the blank among the terms",
         {Operazione::Somma,
          {{M(250), SoloDecimale(maschera::DecimaleSemplice)},
           {M(750), SoloDecimale(maschera::DecimaleSemplice), true}},
          {M(1000), Scrittura{maschera::Intera, maschera::Intera}},
          Relazione::Uguale,
          false,
          Forma{"________", ""}},
         "0,25 + ________ = 1",
         "0,25 + 0,75 = 1",
         {{"0,25 +"}, {"0,75", true}, {"= 1"}}},
        {"a product by 1.000, the whole product without its comma",
         {Operazione::Prodotto,
          {{M(98000),
            Scrittura{maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga, 4}},
           {M(1000000), Scrittura{maschera::InteraRaggruppata, maschera::InteraRaggruppata}}},
          {M(98000000), SoloDecimale(maschera::DecimaleRaggruppataLarga), true},
          Relazione::Uguale,
          false,
          Forma{" ________", ""}},
         "  98 x 1.000 =  ________",
         "  98 x 1.000 = 98.000",
         {{"98 x 1.000 ="}, {"98.000", true}}},
        {"a quotient",
         {Operazione::Quoziente,
          {{M(7000), Scrittura{maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga, 4}},
           {M(10000), Scrittura{maschera::InteraRaggruppata, maschera::InteraRaggruppata}}},
          {M(700), SoloDecimale(maschera::DecimaleRaggruppataLarga), true},
          Relazione::Uguale,
          false,
          Forma{" ________", ""}},
         "   7 : 10 =  ________",
         "   7 : 10 = 0,7",
         {{"7 : 10 ="}, {"0,7", true}}},
        {"a comparison: the relation is the blank",
         {Operazione::Confronto,
          {{M(3000), kCorto}, {M(2900), kCorto}},
          {},
          Relazione::Maggiore,
          true,
          Forma{" ____ ", "     "}},
         "   3 ____  2,9",
         "   3 >  2,9     ",
         {{"3"}, {">", true}, {"2,9"}}},
        {"composing a number from counts of its places",
         {Operazione::Composizione,
          {{M(3000), Scrittura{}, false, Decimale::daIntero(100)},
           {M(12000), Scrittura{}, false, M(10)}},
          {M(300120), Scrittura{maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga},
           true},
          Relazione::Uguale,
          false,
          Forma{"________", ""}},
         " h 3    c 12    = ________",
         " h 3    c 12    = 300,12",
         {{"h 3 c 12 ="}, {"300,12", true}}},
        {"ordering from the smallest: the list, then one blank per place joined by <",
         {.operazione = Operazione::Ordinamento,
          .termini = {{M(500)}, {M(50)}, {M(3000)}},
          .relazione = Relazione::Minore,
          .forma = Forma{"_____", ""},
          .ordinati = {{M(50), {}, true}, {M(500), {}, true}, {M(3000), {}, true}}},
         "0,5;  0,05;  3  →  _____  <  _____  <  _____",
         "0,5;  0,05;  3  →  0,05  <  0,5  <  3",
         {{"0,5; 0,05; 3 →"}, {"0,05", true}, {"<"}, {"0,5", true}, {"<"}, {"3", true}}},
        {"ordering from the largest: joined by >",
         {.operazione = Operazione::Ordinamento,
          .termini = {{M(450)}, {M(500)}},
          .relazione = Relazione::Maggiore,
          .forma = Forma{"__", ""},
          .ordinati = {{M(500), {}, true}, {M(450), {}, true}}},
         "0,45;  0,5  →  __  >  __",
         "0,45;  0,5  →  0,5  >  0,45",
         {{"0,45; 0,5 →"}, {"0,5", true}, {">"}, {"0,45", true}}},
        {"rounding to the tenth keeps the tenth's 0",
         {.operazione = Operazione::Arrotondamento,
          .termini = {{M(3960), {}, false, M(100)}},
          .risultato = {M(4000), Scrittura{"##0.0", "##0.0"}, true},
          .forma = Forma{"____", ""}},
         "3,96 al decimo ≈ ____",
         "3,96 al decimo ≈ 4,0",
         {{"3,96 al decimo ≈"}, {"4,0", true}}},
        {"rounding to the unit and to the hundredth name their place",
         {.operazione = Operazione::Arrotondamento,
          .termini = {{M(12496), {}, false, M(10)}},
          .risultato = {M(12500), Scrittura{"##0.00", "##0.00"}, true},
          .forma = Forma{"____", ""}},
         "12,496 al centesimo ≈ ____",
         "12,496 al centesimo ≈ 12,50",
         {{"12,496 al centesimo ≈"}, {"12,50", true}}},
        {"decomposing into orders: each digit a blank, zero orders left out",
         {.operazione = Operazione::Scomposizione,
          .termini = {{M(1034060), SoloDecimale(maschera::DecimaleRaggruppata)}},
          .forma = Forma{"____", ""},
          .ordinati = {{M(1000), {}, true, M(1000000)},
                       {M(3000), {}, true, M(10000)},
                       {M(4000), {}, true, M(1000)},
                       {M(6000), {}, true, M(10)}}},
         "1.034,06 = ____ k  ____ da  ____ u  ____ c",
         "1.034,06 = 1 k  3 da  4 u  6 c",
         {{"1.034,06 ="},
          {"1", true},
          {"k"},
          {"3", true},
          {"da"},
          {"4", true},
          {"u"},
          {"6", true},
          {"c"}}},
        {"decomposing into a sum of orders",
         {.operazione = Operazione::ScomposizioneInSomma,
          .termini = {{M(1034060), SoloDecimale(maschera::DecimaleRaggruppata)}},
          .forma = Forma{"____", ""},
          .ordinati = {{M(1000), SoloDecimale(maschera::DecimaleRaggruppata), true, M(1000000)},
                       {M(3000), SoloDecimale(maschera::DecimaleRaggruppata), true, M(10000)},
                       {M(4000), SoloDecimale(maschera::DecimaleRaggruppata), true, M(1000)},
                       {M(6000), SoloDecimale(maschera::DecimaleRaggruppata), true, M(10)}}},
         "1.034,06 = ____  +  ____  +  ____  +  ____",
         "1.034,06 = 1.000  +  30  +  4  +  0,06",
         {{"1.034,06 ="},
          {"1.000", true},
          {"+"},
          {"30", true},
          {"+"},
          {"4", true},
          {"+"},
          {"0,06", true}}},
        {"the value of a digit: the value and the order's name are blanks",
         {.operazione = Operazione::ValoreCifra,
          .termini = {{M(34560), SoloDecimale(maschera::DecimaleRaggruppata)},
                      {M(5000), {}, true, M(100)}},
          .risultato = {M(500), SoloDecimale(maschera::DecimaleRaggruppata), true},
          .forma = Forma{"____", ""}},
         "34,56: la cifra 5 vale ____ = 5 ____",
         "34,56: la cifra 5 vale 0,5 = 5 d",
         {{"34,56: la cifra 5 vale"}, {"0,5", true}, {"= 5"}, {"d", true}}},
        {"a decimal fraction: one word, then the decimal",
         {.operazione = Operazione::Frazione,
          .termini = {{M(45000)}, {M(100000)}},
          .risultato = {M(450), {}, true},
          .forma = Forma{"____", ""}},
         "45/100 = ____",
         "45/100 = 0,45",
         {{"45/100 ="}, {"0,45", true}}},
        {"a decimal to write as a fraction: the numerator is the blank",
         {.operazione = Operazione::Frazione,
          .termini = {{M(7000), {}, true}, {M(1000000)}},
          .risultato = {M(7)},
          .forma = Forma{"____", ""}},
         "0,007 = ____ / 1000",
         "0,007 = 7 / 1000",
         {{"0,007 ="}, {"7", true}, {"/ 1000"}}},
        {"rounding to the unit",
         {.operazione = Operazione::Arrotondamento,
          .termini = {{M(450), {}, false, M(1000)}},
          .risultato = {M(0), Scrittura{}, true},
          .forma = Forma{"____", ""}},
         "0,45 all'unità ≈ ____",
         "0,45 all'unità ≈ 0",
         {{"0,45 all'unità ≈"}, {"0", true}}},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(TestoScheda(caso.esercizio), caso.scheda) << caso.nome;
        EXPECT_EQ(TestoCorrezione(caso.esercizio), caso.correzione) << caso.nome;
        // The pieces carry no layout: padding and double spaces shrink to one space, so "  12 +
        // 1 = " becomes "12 + 1 =". Neighbouring texts that are not answers are joined into one
        // piece.
        EXPECT_EQ(Parti(caso.esercizio), caso.parti) << caso.nome;
    }
}

// Confronta tells how its first value stands to its second, and one thousandth is enough to make
// them differ.
TEST(ScriviEsercizio, RelazioniDaiValori) {
    EXPECT_EQ(Confronta(M(2900), M(3000)), Relazione::Minore);
    EXPECT_EQ(Confronta(M(3000), M(3000)), Relazione::Uguale);
    EXPECT_EQ(Confronta(M(3001), M(3000)), Relazione::Maggiore);
    // The spaces around the sign belong to the symbol, so in a comparison it takes the place of a
    // blank such as " ____ " and the operands need none of their own.
    EXPECT_EQ(Simbolo(Relazione::Minore), " < ");
    EXPECT_EQ(Simbolo(Relazione::Uguale), " = ");
    EXPECT_EQ(Simbolo(Relazione::Maggiore), " > ");
}

// The same masks applied by ScriviMaschera alone would give "808," with its comma. Only the comma
// of a whole value goes: the dots between thousands stay, as in "19.996".
TEST(ScriviEsercizio, SoloDecimaleScriveIlNumeroInteroSenzaVirgola) {
    struct Riga {
        std::string_view maschera;
        std::int64_t millesimi;
        const char* atteso;
    };
    const Riga righe[] = {
        {maschera::DecimaleSemplice, 808000, "808"},
        {maschera::DecimaleSemplice, 500, "0,5"},
        {maschera::DecimaleRaggruppata, 19996000, "19.996"},
        {maschera::DecimaleRaggruppataLarga, 70000, "70"},
        {maschera::DecimaleRaggruppataLarga, 1234500, "1.234,5"},
    };
    // SoloDecimale without a width adds no padding, so the text is just the number.
    for (const Riga& r : righe)
        EXPECT_EQ(ScriviNumero(M(r.millesimi), SoloDecimale(r.maschera)), r.atteso) << r.atteso;
}

// A comparison has one relation and so exactly two sides; a third term would have no sign in front
// of it.
TEST(ScriviEsercizio, ConfrontoDiTreTerminiRifiutato) {
    const Esercizio e{Operazione::Confronto, {{M(1)}, {M(2)}, {M(3)}}};
    EXPECT_THROW(TestoScheda(e), std::invalid_argument);
}

// Shapes the writer cannot write say so instead of writing half an exercise.
TEST(ScriviEsercizio, FormeSbagliateRifiutate) {
    // In order: two terms to sort but one sorted place; a rounding with two numbers; a rounding to
    // the thousandth, an order that has no name in the text; a decomposition with no digits; and
    // one whose order is 5, which is not a power of ten and has no letter.
    const Esercizio casi[] = {
        {.operazione = Operazione::Ordinamento,
         .termini = {{M(1)}, {M(2)}},
         .ordinati = {{M(1), {}, true}}},
        {.operazione = Operazione::Arrotondamento, .termini = {{M(1), {}, false, M(100)}, {M(2)}}},
        {.operazione = Operazione::Arrotondamento, .termini = {{M(1), {}, false, M(1)}}},
        {.operazione = Operazione::Scomposizione, .termini = {{M(1)}}},
        {.operazione = Operazione::Scomposizione,
         .termini = {{M(1)}},
         .ordinati = {{M(1000), {}, true, M(5000)}}},
    };
    // The exception has to come from writing the worksheet, the first text asked for, so no broken
    // line reaches a sheet.
    for (const Esercizio& e : casi) EXPECT_THROW(TestoScheda(e), std::invalid_argument);
}

}  // namespace
}  // namespace schede
