// SPDX-License-Identifier: GPL-3.0-or-later

// The kept sheet's file: what is written is read back the same, the page choices too, a file
// without them reads as every page choice at its default, and every spoilt file is refused
// with a message that says what is wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/file_scheda.h"

namespace schede {
namespace {

using ::testing::HasSubstr;

int Tipi(std::string_view area) {
    if (area == "addizioni") return 8;
    if (area == "numeri") return 3;
    return 0;
}

// The sample every test starts from. Its page choices are not set, so they stay at their defaults
// and the written file has no lines for them. The largest 64-bit seed is there because a reader
// going through a signed or floating type would lose it. Cambia looks for these values as text,
// such as "tipo = 5" or "righe = 10", so a new value here means editing the spoilt cases too.
SchedaSalvata Esempio() {
    return {.area = "addizioni",
            .tipo = 5,
            .righe = 10,
            .colonne = 3,
            .punti = 14,
            .impaginazione = "tabella",
            .semi = {48213, 7, std::numeric_limits<std::uint64_t>::max()},
            .testoModificato = std::nullopt};
}

TEST(FileScheda, WhatIsWrittenIsReadBackTheSame) {
    SchedaSalvata modificata = Esempio();
    // Each piece of this text is a trap for the escaping: real line breaks, leading spaces, a tab,
    // an accented letter, and a backslash followed by the letter n, which must not come back as a
    // line break. It ends with a lone backslash and a space, which would be lost if the value were
    // trimmed like the rest of the line.
    modificata.testoModificato =
        "\r\n       ESEGUI LE ADDIZIONI\r\n\r\n 6,5 + 1,936 = 9,5\t\\n è \\ ";
    SchedaSalvata senzaImpaginazione = Esempio();
    // "stampa" is also what the reader gives when the line is absent, so this round trip holds
    // whether or not the writer puts the line in.
    senzaImpaginazione.impaginazione = "stampa";
    for (const SchedaSalvata& scheda : {Esempio(), modificata, senzaImpaginazione}) {
        // The second argument becomes a "# " comment line in the file. The equality below shows
        // that it does not find its way into the sheet read back.
        const std::string testo = ScriviFileScheda(scheda, "addizioni, tipo 5: con la virgola");
        const LetturaScheda letta = LeggiFileScheda(testo, Tipi);
        // ASSERT rather than EXPECT, because the next line dereferences the optional. On failure
        // the message and the whole file text are printed.
        ASSERT_TRUE(letta.scheda) << letta.errore << "\n" << testo;
        EXPECT_EQ(*letta.scheda, scheda) << testo;
        EXPECT_TRUE(letta.errore.empty());
    }
}

// Every page choice away from its default, alone and all together; each is written as
// "name = word" and read back.
TEST(FileScheda, ThePageChoicesAreWrittenAndReadBack) {
    // `cambia` is a plain function pointer, which the lambdas can convert to because they capture
    // nothing. `riga` starts and ends with a line break so that it matches a whole line:
    // "quadretti = 4" must not be satisfied by a longer value that begins with 4.
    struct Caso {
        const char* nome;
        void (*cambia)(pagine::SceltePagina&);
        const char* riga;
    };
    // The squares appear twice because they have two values away from the default of 5. The
    // carries row is the one switch turned off here, since it is on by default.
    const Caso casi[] = {
        {"signs", [](pagine::SceltePagina& s) { s.segni = pagine::LatoSegni::Sinistra; },
         "\nsegni = sinistra\n"},
        {"squares_4", [](pagine::SceltePagina& s) { s.quadretto = 4; }, "\nquadretti = 4\n"},
        {"squares_10", [](pagine::SceltePagina& s) { s.quadretto = 10; }, "\nquadretti = 10\n"},
        {"column_names", [](pagine::SceltePagina& s) { s.nomiColonne = true; },
         "\nnomi-colonne = sì\n"},
        {"no_carries_row", [](pagine::SceltePagina& s) { s.rigaRiporti = false; },
         "\nriga-riporti = no\n"},
        {"even_zeros", [](pagine::SceltePagina& s) { s.pareggia = true; }, "\npareggia = sì\n"},
        {"short_division",
         [](pagine::SceltePagina& s) { s.divisione = pagine::ModoDivisione::Breve; },
         "\ndivisione = breve\n"},
        {"compact_corrections", [](pagine::SceltePagina& s) { s.correzioniCompatte = true; },
         "\ncorrezioni = compatte\n"},
        {"high_legibility", [](pagine::SceltePagina& s) { s.altaLeggibilita = true; },
         "\nleggibilita = alta\n"},
    };
    // Collects the changes of the loop below and is written only after it, so that the choices are
    // also tested side by side in one file.
    SchedaSalvata tutte = Esempio();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        SchedaSalvata scheda = Esempio();
        // Applied to a fresh sample each time, so a line in the text can only come from this one
        // choice.
        caso.cambia(scheda.scelte);
        // All together, the squares at 10 mm.
        if (caso.riga != std::string_view("\nquadretti = 4\n")) caso.cambia(tutte.scelte);
        const std::string testo = ScriviFileScheda(scheda);
        EXPECT_THAT(testo, HasSubstr(caso.riga));
        const LetturaScheda letta = LeggiFileScheda(testo, Tipi);
        ASSERT_TRUE(letta.scheda) << letta.errore << "\n" << testo;
        EXPECT_EQ(*letta.scheda, scheda) << testo;
    }
    const std::string testo = ScriviFileScheda(tutte);
    for (const Caso& caso : casi) {
        // Both squares entries write the same field, and the combined sheet holds 10, so looking
        // for the line with 4 would fail. The string_view makes this a comparison of the
        // characters and not of two pointers.
        if (caso.riga != std::string_view("\nquadretti = 4\n")) {
            EXPECT_THAT(testo, HasSubstr(caso.riga));
        }
    }
    const LetturaScheda letta = LeggiFileScheda(testo, Tipi);
    ASSERT_TRUE(letta.scheda) << letta.errore;
    EXPECT_EQ(letta.scheda->scelte, tutte.scelte);
}

// A file written before the page choices were kept, or one at their defaults, has none of
// their lines and prints as it always did.
TEST(FileScheda, AFileWithoutPageChoicesHasThemAtTheirDefaults) {
    const std::string testo = ScriviFileScheda(Esempio());
    // The names come from the program's own list of page choices, so one added there is checked
    // here without touching the test.
    for (const pagine::VocePagina& voce : pagine::VociPagina()) {
        // The leading line break ties the name to the start of a line, so the same word inside a
        // value or a comment does not count.
        EXPECT_THAT(testo, ::testing::Not(HasSubstr("\n" + std::string(voce.nome) + " =")));
    }
    // Typed out by hand instead of written by ScriviFileScheda, so the test does not depend on
    // what the writer leaves out today.
    const LetturaScheda letta = LeggiFileScheda(
        "versione = 1\narea = numeri\ntipo = 2\nrighe = 3\ncolonne = 1\ncarattere = piccolo\n"
        "impaginazione = colonna\nsemi = 4\nfine\n",
        Tipi);
    ASSERT_TRUE(letta.scheda) << letta.errore;
    EXPECT_EQ(letta.scheda->scelte, pagine::SceltePagina());
    // Written by hand, "si" stands for "sì".
    std::string scritto = ScriviFileScheda(Esempio());
    // "\nfine\n" is 6 characters long. The new line goes in before the closing one because any
    // entry after it is refused, and rfind picks the last match, which is the closing line.
    scritto.replace(scritto.rfind("\nfine\n"), 6, "\npareggia = si\nfine\n");
    const LetturaScheda aMano = LeggiFileScheda(scritto, Tipi);
    ASSERT_TRUE(aMano.scheda) << aMano.errore;
    EXPECT_TRUE(aMano.scheda->scelte.pareggia);
}

// Fixes the exact words of the format, which the round trip cannot do: a key renamed in both
// writer and reader would still pass there, yet files already saved would no longer open.
TEST(FileScheda, TheFileNamesItsVersionAndKindInPlainWordsOneLineEach) {
    SchedaSalvata scheda = Esempio();
    // A text with a line break must still take one line of the file, so CR and LF are expected
    // below as the visible pairs \r and \n.
    scheda.testoModificato = "a\r\nb";
    const std::string testo = ScriviFileScheda(scheda, "addizioni, tipo 5: con la virgola");
    for (const char* riga :
         {"\nversione = 1\n", "\narea = addizioni\n", "\ntipo = 5\n", "\nrighe = 10\n",
          "\ncolonne = 3\n", "\ncarattere = grande\n", "\nimpaginazione = tabella\n",
          "\nsemi = 48213 7 18446744073709551615\n", "\ntesto = a\\r\\nb\n",
          "\n# addizioni, tipo 5: con la virgola\n"}) {
        // The samples carry a line break on both sides, so each has to be a complete line. The
        // type size 14 is expected as the word "grande", not as a number.
        EXPECT_THAT(testo, HasSubstr(riga));
    }
    // The closing line is how the reader tells a complete file from one cut short, so nothing may
    // be written after it.
    EXPECT_TRUE(testo.ends_with("\nfine\n"));
}

TEST(FileScheda, AFileWrittenByHandWithCrLfCommentsAndSpacesIsRead) {
    // The area comes before the version, the spaces around "=" vary, and the closing line is
    // indented: none of this matters to the reader. After "fine" a blank line and a comment are
    // accepted, while an entry there is an error.
    const LetturaScheda letta = LeggiFileScheda(
        "# la mia scheda\r\n\r\n  area=numeri \r\nversione = 1\r\ntipo =2\r\nrighe = 3\r\n"
        "colonne = 1\r\ncarattere = piccolo\r\nsemi =  4   5 \r\n   fine  \r\n\r\n# fine\r\n",
        Tipi);
    ASSERT_TRUE(letta.scheda) << letta.errore;
    EXPECT_EQ(letta.scheda->area, "numeri");
    EXPECT_EQ(letta.scheda->tipo, 2);
    EXPECT_EQ(letta.scheda->righe, 3);
    EXPECT_EQ(letta.scheda->colonne, 1);
    // "piccolo" stands for 10 points, as "grande" stands for 14.
    EXPECT_EQ(letta.scheda->punti, 10);
    EXPECT_EQ(letta.scheda->impaginazione, "stampa");
    // The runs of spaces before, between and after the seeds must not count as empty seeds.
    EXPECT_EQ(letta.scheda->semi, (std::vector<std::uint64_t>{4, 5}));
    EXPECT_FALSE(letta.scheda->testoModificato);
}

// One spoilt file. `nome` becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores. `messaggio` is only a part of the expected error.
struct FileGuasto {
    const char* nome;
    std::string testo;
    const char* messaggio;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the type.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const FileGuasto& caso, std::ostream* os) { *os << caso.nome; }

class FileSchedaGuasto : public ::testing::TestWithParam<FileGuasto> {};

// A whole good file with one line replaced (an empty `nuova` drops it).
std::string Cambia(const std::string& vecchia, const std::string& nuova) {
    std::string testo = ScriviFileScheda(Esempio());
    // Takes the first match, so `vecchia` must not occur earlier in the file. It need not be a
    // full line: replacing "semi = 48213" with "semi = -4" leaves the other two seeds in place.
    const auto dove = testo.find(vecchia);
    // A sample line that no longer exists gives this text instead of the untouched good file. An
    // ASSERT is no use here: it needs a void function, and this one runs while the parameters are
    // being built.
    if (dove == std::string::npos) return "riga di prova mancante: " + vecchia;
    testo.replace(dove, vecchia.size(), nuova);
    return testo;
}

TEST_P(FileSchedaGuasto, IsRefusedWithItsMessage) {
    const LetturaScheda letta = LeggiFileScheda(GetParam().testo, Tipi);
    EXPECT_FALSE(letta.scheda);
    // Only a part is compared, since the full message may also say at which line the trouble is.
    EXPECT_THAT(letta.errore, HasSubstr(GetParam().messaggio));
}

// The same text Cambia starts from, for the cases that cut the file at a position or add to its
// end.
const std::string kIntero = ScriviFileScheda(Esempio());

INSTANTIATE_TEST_SUITE_P(
    Casi, FileSchedaGuasto,
    ::testing::Values(
        FileGuasto{"newer_version", Cambia("versione = 1", "versione = 2\nnovita = 3"),
                   "salvata da una versione più recente del programma (formato 2): questa "
                   "versione sa aprire solo il formato 1"},
        FileGuasto{"cut_before_the_end", kIntero.substr(0, kIntero.find("semi")),
                   "il file è incompleto"},
        FileGuasto{"cut_in_the_seeds", kIntero.substr(0, kIntero.find("semi") + 9),
                   "il file è incompleto"},
        // Cut inside «fine»: told as a cut file, not as a line that cannot be understood.
        FileGuasto{"cut_in_the_last_line", kIntero.substr(0, kIntero.size() - 3),
                   "il file è incompleto"},
        FileGuasto{"empty", "", "non è una scheda salvata"},
        FileGuasto{"another_text", "Caro diario,\noggi...\n", "non è una scheda salvata"},
        FileGuasto{"a_pdf", "%PDF-1.5\n\xe2\xe3\xcf\xd3\n", "non è un testo UTF-8"},
        FileGuasto{"no_version", Cambia("versione = 1\n", ""), "manca la riga «versione = 1»"},
        FileGuasto{"bad_version", Cambia("versione = 1", "versione = uno"),
                   "la versione non è valida: «uno»"},
        FileGuasto{"unknown_area", Cambia("area = addizioni", "area = frazioni"),
                   "l'area «frazioni» non esiste"},
        FileGuasto{"kind_too_high", Cambia("tipo = 5", "tipo = 12"),
                   "l'area addizioni non ha il tipo «12»: ha i tipi da 1 a 8"},
        FileGuasto{"kind_zero", Cambia("tipo = 5", "tipo = 0"), "non ha il tipo «0»"},
        FileGuasto{"kind_not_a_number", Cambia("tipo = 5", "tipo = cinque"),
                   "non ha il tipo «cinque»"},
        FileGuasto{"rows_not_on_offer", Cambia("righe = 10", "righe = 7"),
                   "alla riga 6 le righe non sono valide: «7»"},
        FileGuasto{"columns_too_many", Cambia("colonne = 3", "colonne = 7"),
                   "le colonne non sono valide: «7»"},
        FileGuasto{"unknown_size", Cambia("carattere = grande", "carattere = enorme"),
                   "il carattere non è valido: «enorme»"},
        FileGuasto{"unknown_layout", Cambia("impaginazione = tabella", "impaginazione = a caso"),
                   "l'impaginazione non è valida: «a caso»"},
        FileGuasto{"no_seed", Cambia("semi = 48213 7 18446744073709551615", "semi ="),
                   "non c'è nessun seme"},
        FileGuasto{"seed_negative", Cambia("semi = 48213", "semi = -4"),
                   "c'è un seme non valido: «-4»"},
        FileGuasto{"seed_too_large", Cambia("semi = 48213", "semi = 18446744073709551616"),
                   "seme non valido"},
        FileGuasto{"forty_one_sheets",
                   Cambia("semi = 48213 7 18446744073709551615",
                          "semi = 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 "
                          "24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41"),
                   "ci sono più di 40 schede"},
        FileGuasto{"missing_rows", Cambia("righe = 10\n", ""), "manca la voce «righe»"},
        FileGuasto{"repeated_key", Cambia("tipo = 5", "tipo = 5\ntipo = 6"),
                   "la voce «tipo» è ripetuta"},
        FileGuasto{"unknown_key", Cambia("tipo = 5", "tipo = 5\ncolore = rosso"),
                   "c'è una voce sconosciuta: «colore»"},
        FileGuasto{"signs_not_on_offer", Cambia("fine", "segni = sopra\nfine"),
                   "la voce «segni» può essere destra o sinistra, non «sopra»"},
        FileGuasto{"squares_not_on_offer", Cambia("fine", "quadretti = 7\nfine"),
                   "alla riga 11 la voce «quadretti» può essere 5, 4 o 10, non «7»"},
        FileGuasto{"squares_with_unit", Cambia("fine", "quadretti = 5 mm\nfine"),
                   "la voce «quadretti» può essere 5, 4 o 10, non «5 mm»"},
        FileGuasto{"yes_in_english", Cambia("fine", "nomi-colonne = yes\nfine"),
                   "la voce «nomi-colonne» può essere no o sì, non «yes»"},
        FileGuasto{"carries_empty", Cambia("fine", "riga-riporti =\nfine"),
                   "la voce «riga-riporti» può essere sì o no, non «»"},
        FileGuasto{"division_not_on_offer", Cambia("fine", "divisione = lunga\nfine"),
                   "la voce «divisione» può essere estesa o breve, non «lunga»"},
        FileGuasto{"corrections_capitalised", Cambia("fine", "correzioni = Compatte\nfine"),
                   "la voce «correzioni» può essere intere o compatte, non «Compatte»"},
        FileGuasto{"legibility_not_on_offer", Cambia("fine", "leggibilita = massima\nfine"),
                   "la voce «leggibilita» può essere normale o alta, non «massima»"},
        FileGuasto{"page_choice_repeated", Cambia("fine", "pareggia = sì\npareggia = no\nfine"),
                   "la voce «pareggia» è ripetuta"},
        FileGuasto{"line_without_equals", Cambia("tipo = 5", "tipo 5"),
                   "c'è una riga che non si capisce: «tipo 5»"},
        FileGuasto{"text_after_the_end", kIntero + "area = numeri\n",
                   "c'è altro testo dopo «fine»"},
        FileGuasto{"bad_escape", Cambia("fine", "testo = a\\qb\nfine"),
                   "il testo della scheda è rovinato"},
        FileGuasto{"escape_at_the_end", Cambia("fine", "testo = ab\\\nfine"),
                   "il testo della scheda è rovinato"},
        FileGuasto{"too_large", kIntero + std::string(kDimensioneMassimaScheda, '#'),
                   "il file è troppo grande"}),
    [](const ::testing::TestParamInfo<FileGuasto>& caso) { return std::string(caso.param.nome); });

TEST(FileScheda, AMissingFileIsToldAsSuch) {
    // The folder does not exist either. The failure comes back in the same LetturaScheda as a
    // spoilt file, so a caller has one path for both.
    const LetturaScheda letta = ApriFileScheda("/nonesiste/classe.scheda", Tipi);
    EXPECT_FALSE(letta.scheda);
    EXPECT_THAT(letta.errore, HasSubstr("il file non si può leggere"));
}

TEST(FileScheda, TheExtensionIsChecked) {
    EXPECT_TRUE(FinisceConScheda("classe.scheda"));
    // The extension has to be the very end of the name; finding it in the middle is not enough.
    EXPECT_FALSE(FinisceConScheda("classe.scheda.txt"));
    EXPECT_FALSE(FinisceConScheda("classe.pdf"));
}

}  // namespace
}  // namespace schede
