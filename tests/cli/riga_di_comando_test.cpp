// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/riga_di_comando.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <vector>

#include "engine/core/nuova_scheda.h"
#include "engine/core/scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "tests/support/lancia.h"

namespace schede::cli {
namespace {

using Esito = test::EsitoCli;
// Runs the command line with the given arguments and returns its exit code with the two texts kept
// apart, output in uscita and messages in errori, so a test can require one of them to be empty.
inline Esito Lancia(const std::vector<std::string>& argomenti) {
    return test::LanciaCli(argomenti);
}

TEST(Cli, HelpIsItalianAndSucceeds) {
    const Esito esito = Lancia({"--help"});
    EXPECT_EQ(esito.codice, kUscitaRiuscita);
    EXPECT_NE(esito.uscita.find("Uso: schede-cli --area AREA --tipo N"), std::string::npos);
    EXPECT_NE(esito.uscita.find("--correzione"), std::string::npos);
    // The values an option accepts are looked for as the help words them, defaults included, so
    // rewording the help means changing these strings.
    for (const char* valori : {"stampa", "tabella", "colonna", "piccolo (10 punti)",
                               "medio (12 punti, predefinito)", "grande (14 punti)"}) {
        EXPECT_NE(esito.uscita.find(valori), std::string::npos) << valori;
    }
    EXPECT_NE(esito.uscita.find("--impaginazione I  solo con --pdf"), std::string::npos);
    EXPECT_NE(esito.uscita.find("--carattere C  solo con --pdf"), std::string::npos);
    // Asking for help is not an error: the text goes to the output and the error text stays empty.
    EXPECT_TRUE(esito.errori.empty());
    // The areas and their kinds are read off the catalogue, in the help's own words.
    EXPECT_NE(
        esito.uscita.find(
            "\n  --area AREA    addizioni, sottrazioni, moltiplicazioni, divisioni o numeri\n"
            "  --tipo N       il tipo di esercizio dell'area (addizioni 1-8, sottrazioni 1-10,\n"
            "                 moltiplicazioni 1-5, divisioni 1-5, numeri 1-10); i loro nomi: "
            "--tipi\n"
            "  --righe R"),
        std::string::npos)
        << esito.uscita;
}

// One paragraph per option, none wider than the help's 88 columns, and every option the
// command line takes is in the help (-h is --help's short name).
TEST(Cli, HelpHasOneParagraphPerOptionWithinItsWidth) {
    const std::string uso = Lancia({"--help"}).uscita;
    std::size_t inizio = 0;
    // Walks the text line by line, each ending at its '\n'; inizio then moves past it. Text after
    // the last '\n' would not be measured.
    for (std::size_t fine; (fine = uso.find('\n', inizio)) != std::string::npos;
         inizio = fine + 1) {
        const std::string riga = uso.substr(inizio, fine - inizio);
        std::size_t caratteri = 0;
        // Counts characters, not bytes: in UTF-8 every byte of the form 10xxxxxx continues the
        // character before it and is skipped. The letter è is the bytes C3 A8, and only C3 is
        // counted. With plain bytes a line with accents could seem wider than 88.
        for (const char c : riga) caratteri += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
        EXPECT_LE(caratteri, 88u) << riga;
    }
    for (const char* opzione :
         {"--area AREA",   "--tipo N",   "--righe R",      "--colonne C",     "--seme S",
          "--correzione",  "--schede N", "--copie N",      "--pdf NOME.pdf",  "--impaginazione I",
          "--carattere C", "--segni S",  "--quadretti Q",  "--nomi-colonne",  "--senza-riporti",
          "--pareggia",    "--cambi K",  "--correzioni C", "--leggibilita L", "--tipi",
          "--help",        "--version"}) {
        // The line break and two blanks in front require the option to open its own paragraph; a
        // mention inside another option's text does not count. The blank after it keeps a longer
        // name from matching.
        EXPECT_NE(uso.find(std::string("\n  ") + opzione + " "), std::string::npos) << opzione;
        // Drops the placeholder: "--area AREA" becomes "--area". An option without one has no
        // blank, find gives npos and the whole name is kept.
        const std::string nome = std::string(opzione).substr(0, std::string(opzione).find(' '));
        // Given alone, many of these fail for a missing value or area. Only the "unknown option"
        // message is ruled out, which is enough to show that the parser knows the name.
        const Esito esito = Lancia({nome});
        EXPECT_EQ(esito.errori.find("opzione sconosciuta"), std::string::npos) << nome;
    }
    EXPECT_EQ(Lancia({"-h"}).uscita, uso);
    EXPECT_NE(uso.find("tabella (predefinita)"), std::string::npos);
}

TEST(Cli, VersionAndKindsAnswerWithoutAnArea) {
    const Esito versione = Lancia({"--version"});
    EXPECT_EQ(versione.codice, kUscitaRiuscita);
    // SCHEDE_VERSIONE has to be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(versione.uscita, "schede-cli " SCHEDE_VERSIONE "\n");

    // Every kind of every area, with its button's caption from the catalogue.
    const Esito tipi = Lancia({"--tipi"});
    EXPECT_EQ(tipi.codice, kUscitaRiuscita);
    EXPECT_TRUE(tipi.errori.empty());
    for (const FinestraStampa& f : FinestreStampa()) {
        const std::size_t area = tipi.uscita.find(std::string(f.area) + " (--area ");
        // Asserted, because the position is where the searches below start.
        ASSERT_NE(area, std::string::npos) << f.area;
        for (const VoceCatalogo& voce : f.voci) {
            const std::string numero = std::to_string(voce.tipo);
            // One-digit numbers are followed by three blanks and two-digit ones by two, so the
            // captions line up: "  --tipo 9   " and "  --tipo 10  " are both 13 characters long.
            const std::string riga = "  --tipo " + numero + (numero.size() < 2 ? "   " : "  ") +
                                     std::string(voce.didascalia) + "\n";
            // Searching from the area's heading onwards keeps an earlier area's line with the same
            // number and caption from satisfying the check.
            EXPECT_NE(tipi.uscita.find(riga, area), std::string::npos) << riga;
        }
        // The loop above sees only the captions present; this catches a kind that has none.
        EXPECT_EQ(static_cast<int>(f.voci.size()), f.Tipi()) << f.area;
    }
}

// --schede is the set's name; --copie, its old one, still works and gives the same set.
TEST(Cli, SchedeAndItsOldNameCopieGiveTheSameSet) {
    // The seed is fixed in both runs; without it the two sets would differ by chance.
    const Esito schede =
        Lancia({"--area", "addizioni", "--tipo", "5", "--schede", "3", "--seme", "4"});
    const Esito copie =
        Lancia({"--area", "addizioni", "--tipo", "5", "--copie", "3", "--seme", "4"});
    EXPECT_EQ(schede.codice, kUscitaRiuscita);
    // A form feed stands between sheets and not after the last, so three sheets have two.
    EXPECT_EQ(std::count(schede.uscita.begin(), schede.uscita.end(), '\f'), 2);
    EXPECT_EQ(schede.uscita, copie.uscita);
    // 40 sheets is the largest set; 41 is the first number refused, and the message repeats it.
    EXPECT_NE(Lancia({"--area", "addizioni", "--tipo", "1", "--schede", "41"})
                  .errori.find("le schede vanno da 1 a 40, non 41"),
              std::string::npos);
}

// messaggio is only a part of the expected error text; nome becomes the test's name, so it has to
// be unique and made of letters, digits or underscores.
struct CasoErrato {
    const char* nome;
    std::vector<std::string> argomenti;
    const char* messaggio;
};
// GoogleTest finds this function through the type's namespace and prints the case by name instead
// of dumping its bytes. It has to stay in the same namespace as CasoErrato.
void PrintTo(const CasoErrato& caso, std::ostream* os) { *os << caso.nome; }

class CliErratoTest : public testing::TestWithParam<CasoErrato> {};

// A refused command writes nothing to the output, so text redirected to a file never holds an
// error message in place of a sheet.
TEST_P(CliErratoTest, RefusesWithAnItalianMessageAndExitCodeTwo) {
    const CasoErrato& caso = GetParam();
    const Esito esito = Lancia(caso.argomenti);
    EXPECT_EQ(esito.codice, kUscitaUsoErrato);
    EXPECT_TRUE(esito.uscita.empty());
    EXPECT_NE(esito.errori.find(caso.messaggio), std::string::npos) << esito.errori;
}

// The numeric cases sit on the edges of the types: 2147483648 is 2^31, one past a 32-bit int, and
// 18446744073709551616 is 2^64, one past the largest 64-bit seed. Both must be reported as out of
// range, with the limit named, and not as something other than a whole number. Some cases write
// --option=value and others two separate arguments, so both forms are covered.
INSTANTIATE_TEST_SUITE_P(
    Casi, CliErratoTest,
    testing::Values(
        CasoErrato{"UnknownOption", {"--colore", "rosso"}, "opzione sconosciuta: --colore"},
        CasoErrato{"UnknownArea", {"--area", "geometria", "--tipo", "1"}, "area sconosciuta"},
        CasoErrato{"MissingArea", {"--tipo", "1"}, "manca l'area"},
        CasoErrato{"MissingTipo", {"--area", "addizioni"}, "manca il tipo"},
        CasoErrato{"MissingValue", {"--area"}, "manca il valore dell'opzione --area"},
        CasoErrato{"TipoNotANumber",
                   {"--area", "addizioni", "--tipo", "uno"},
                   "il tipo deve essere un numero intero"},
        CasoErrato{"TipoOutsideTheArea",
                   {"--area", "moltiplicazioni", "--tipo", "6"},
                   "l'area moltiplicazioni ha i tipi da 1 a 5, non 6"},
        CasoErrato{"TipoZero", {"--area", "sottrazioni", "--tipo", "0"}, "ha i tipi da 1 a 10"},
        CasoErrato{"TipoBeyondAnyWholeNumberType",
                   {"--area", "addizioni", "--tipo", "2147483648"},
                   "l'area addizioni ha i tipi da 1 a 8, non 2147483648"},
        CasoErrato{"TipoFarBelowZero",
                   {"--area", "numeri", "--tipo", "-99999999999999999999"},
                   "l'area numeri ha i tipi da 1 a 10, non -99999999999999999999"},
        CasoErrato{"SeedTooLarge",
                   {"--area", "numeri", "--tipo", "1", "--seme", "18446744073709551616"},
                   "il seme è troppo grande (al massimo 18446744073709551615)"},
        CasoErrato{"RowsNotAChoice",
                   {"--area", "numeri", "--tipo", "1", "--righe", "7"},
                   "le righe possono essere 3, 5, 10, 15, 20 o 25"},
        CasoErrato{"ColumnsTooMany",
                   {"--area", "numeri", "--tipo", "1", "--colonne", "7"},
                   "le colonne vanno da 1 a 6"},
        CasoErrato{"ColumnsZero",
                   {"--area", "numeri", "--tipo", "1", "--colonne=0"},
                   "le colonne vanno da 1 a 6"},
        CasoErrato{"SeedNotWhole",
                   {"--area", "numeri", "--tipo", "1", "--seme", "1,5"},
                   "il seme deve essere un numero intero"},
        CasoErrato{"SeedNegative",
                   {"--area", "numeri", "--tipo", "1", "--seme", "-3"},
                   "il seme deve essere un numero intero"},
        CasoErrato{"FlagWithValue", {"--correzione=si"}, "non vuole un valore"},
        CasoErrato{"SignsNeitherSide",
                   {"--area", "addizioni", "--tipo", "1", "--segni", "sopra"},
                   "i segni possono essere destra o sinistra, non sopra"},
        CasoErrato{"SquaresNotAChoice",
                   {"--area", "addizioni", "--tipo", "1", "--quadretti", "6"},
                   "i quadretti possono essere di 4, 5 o 10 mm, non 6"},
        CasoErrato{"SquaresNotANumber",
                   {"--area", "addizioni", "--tipo", "1", "--quadretti=5mm"},
                   "i quadretti possono essere di 4, 5 o 10 mm, non 5mm"},
        CasoErrato{"ColumnChoiceWithoutPdf",
                   {"--area", "addizioni", "--tipo", "1", "--nomi-colonne"},
                   "l'opzione --nomi-colonne vale solo con --pdf e --impaginazione colonna"},
        CasoErrato{"ColumnChoiceInATable",
                   {"--area", "addizioni", "--tipo", "1", "--pdf", "a.pdf", "--impaginazione",
                    "tabella", "--pareggia"},
                   "l'opzione --pareggia vale solo con --pdf e --impaginazione colonna"},
        CasoErrato{"ColumnChoiceInTheDefaultLayout",
                   {"--area", "addizioni", "--tipo", "1", "--pdf", "a.pdf", "--senza-riporti",
                    "--segni", "destra"},
                   "l'opzione --senza-riporti vale solo con --pdf e --impaginazione colonna"},
        CasoErrato{"ColumnFlagWithValue",
                   {"--area", "addizioni", "--tipo", "1", "--pareggia=si"},
                   "l'opzione --pareggia non vuole un valore"},
        CasoErrato{"CambiUnknownWord",
                   {"--area", "addizioni", "--tipo", "5", "--cambi", "forse"},
                   "i cambi possono essere qualsiasi, senza o con, non forse"},
        CasoErrato{"CambiSenzaWhereEveryDrawCarries",
                   {"--area", "sottrazioni", "--tipo", "9", "--cambi", "senza"},
                   "il tipo 9 dell'area sottrazioni ha sempre il cambio"},
        CasoErrato{"CambiOutsideSumsAndDifferences",
                   {"--area", "moltiplicazioni", "--tipo", "2", "--cambi", "con"},
                   "--cambi con vale solo per le addizioni e le sottrazioni"}),
    [](const testing::TestParamInfo<CasoErrato>& parametro) { return parametro.param.nome; });

// --cambi reaches the generators: the sheet is the one the engine makes with the choice from
// the same seed; "qualsiasi" is the sheet without the option, on every kind.
TEST(Cli, CambiGivesTheEnginesSheetWithTheChoice) {
    // For each choice the table holds kinds that admit it; a refused pair would stop at the exit
    // code below. Subtraction kind 9 appears with "con" because it refuses "senza".
    const struct {
        const char* area;
        int tipo;
        const char* parola;
        Cambi cambi;
    } casi[] = {
        {"addizioni", 5, "con", Cambi::Con},   {"addizioni", 8, "senza", Cambi::Senza},
        {"sottrazioni", 1, "con", Cambi::Con}, {"sottrazioni", 6, "senza", Cambi::Senza},
        {"sottrazioni", 9, "con", Cambi::Con}, {"addizioni", 3, "qualsiasi", Cambi::Qualsiasi},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.area) + " " + std::to_string(c.tipo) + " " + c.parola);
        // The correction is requested because it also carries the results, so the comparison
        // covers operands and sums or differences together.
        const Esito esito =
            Lancia({"--area", c.area, "--tipo", std::to_string(c.tipo), "--righe", "10",
                    "--colonne", "3", "--seme", "9", "--cambi", c.parola, "--correzione"});
        ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
        // A new source with the seed given to --seme, 9, for every case: a source already used
        // would go on from its later draws and give another sheet. Rows, columns and kind have to
        // match the arguments above as well.
        SorgentePseudoCasuale caso(9);
        Scheda attesa;
        GeneraScheda(attesa, TrovaFinestra(c.area)->generatori, caso,
                     {.tipo = c.tipo, .righe = 10, .colonne = 3, .cambi = c.cambi});
        EXPECT_EQ(esito.uscita, attesa.correzione);
    }
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            // The seed is needed here: two unseeded runs would differ whatever --cambi does. Rows
            // and columns are left to their defaults in both runs.
            const std::vector<std::string> base{"--area", std::string(finestra.area),
                                                "--tipo", std::to_string(tipo),
                                                "--seme", "5"};
            // A copy, so that base stays free of --cambi for the second run.
            auto qualsiasi = base;
            qualsiasi.insert(qualsiasi.end(), {"--cambi", "qualsiasi"});
            EXPECT_EQ(Lancia(qualsiasi).uscita, Lancia(base).uscita) << finestra.area << tipo;
        }
    }
}

TEST(Cli, EveryKindOfEveryAreaPrintsItsSheet) {
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            // No seed, rows or columns: this is the shortest command that prints a sheet, and its
            // exercises change at each run, so only the form is checked.
            const Esito esito =
                Lancia({"--area", std::string(finestra.area), "--tipo", std::to_string(tipo)});
            EXPECT_EQ(esito.codice, kUscitaRiuscita) << finestra.area << " " << tipo;
            EXPECT_TRUE(esito.errori.empty()) << esito.errori;
            // The text opens with CR LF and then at least seven blanks, the start of the heading;
            // those nine characters do not depend on the draws.
            EXPECT_EQ(esito.uscita.substr(0, 9), "\r\n       ") << finestra.area << " " << tipo;
        }
    }
}

TEST(Cli, TheSameSeedGivesTheSameSheetAndItsCorrection) {
    // --seme and its value have to stay last, because the end of the test replaces the last
    // element to change the seed.
    const std::vector<std::string> base{"--area", "addizioni", "--tipo", "5",      "--righe",
                                        "3",      "--colonne", "4",      "--seme", "42"};
    const Esito primo = Lancia(base);
    const Esito secondo = Lancia(base);
    auto conCorrezione = base;
    conCorrezione.push_back("--correzione");
    const Esito correzione = Lancia(conCorrezione);
    ASSERT_EQ(primo.codice, kUscitaRiuscita) << primo.errori;
    EXPECT_EQ(primo.uscita, secondo.uscita);
    // Same seed, same exercises, but the correction has the results where the worksheet has ___.
    EXPECT_NE(primo.uscita, correzione.uscita);
    EXPECT_EQ(primo.uscita.substr(0, 2), "\r\n");
    // An empty line is written as CR LF CR LF, so two line feeds in a row would mean that a CR is
    // missing.
    EXPECT_EQ(primo.uscita.find("\n\n"), std::string::npos);  // CR LF only
    auto altroSeme = base;
    // 42 becomes 43 and everything else stays, so a different sheet can only come from the seed.
    altroSeme.back() = "43";
    EXPECT_NE(Lancia(altroSeme).uscita, primo.uscita);
}

// A whole number is written without a comma after it, on the worksheet and on the correction
// of every kind: the examples that used to show one, then whole sets of the largest grid.
TEST(Cli, WholeNumbersEndWithoutAComma) {
    // atteso includes the blank after the number, which is what shows that nothing follows it:
    // "808 " is not found in "808, ".
    struct Esempio {
        std::vector<std::string> argomenti;
        const char* atteso;
    };
    const Esempio esempi[] = {
        {{"--area", "addizioni", "--tipo", "5", "--righe", "5", "--colonne", "2", "--seme", "2"},
         "   1 + 6,541 = ___ "},
        {{"--area", "addizioni", "--tipo", "5", "--righe", "5", "--colonne", "2", "--seme", "2",
          "--correzione"},
         "   1 + 6,541 = 7,541 "},
        {{"--area", "sottrazioni", "--tipo", "5", "--righe", "10", "--colonne", "3", "--copie",
          "30", "--seme", "7", "--correzione"},
         "949,3 - 141,3 = 808 "},
    };
    for (const Esempio& esempio : esempi) {
        const Esito esito = Lancia(esempio.argomenti);
        ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
        EXPECT_NE(esito.uscita.find(esempio.atteso), std::string::npos) << esempio.atteso;
    }
    // A digit and a comma followed by a blank, a line end or the end of the text. "7,541" does not
    // match, since a digit follows its comma; "808, " would.
    const std::regex virgolaNuda(R"(\d,(\s|$))");
    for (const FinestraStampa& finestra : FinestreStampa()) {
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            // Two runs for each kind: a set of worksheets, then a single correction, both on the
            // 25 x 6 grid and from the same seed.
            for (const char* lato : {"--copie", "--correzione"}) {
                std::vector<std::string> argomenti{"--area",    std::string(finestra.area),
                                                   "--tipo",    std::to_string(tipo),
                                                   "--righe",   "25",
                                                   "--colonne", "6",
                                                   "--seme",    "3"};
                argomenti.push_back(lato);
                // --copie needs a value, four sheets here, while --correzione refuses one.
                if (argomenti.back() == "--copie") argomenti.push_back("4");
                const Esito esito = Lancia(argomenti);
                ASSERT_EQ(esito.codice, kUscitaRiuscita) << esito.errori;
                std::smatch trovata;
                // trovata keeps iterators into esito.uscita, so the search has to run on the named
                // result, which outlives it. On failure the message shows 16 characters beginning
                // 12 before the match; the maximum with 0 keeps the start inside the text when the
                // match is near its beginning.
                EXPECT_FALSE(std::regex_search(esito.uscita, trovata, virgolaNuda))
                    << finestra.area << " " << tipo << " " << lato << ": '"
                    << esito.uscita.substr(static_cast<std::size_t>(std::max<std::ptrdiff_t>(
                                               0, trovata.position() - 12)),
                                           16)
                    << "'";
            }
        }
    }
}

TEST(Cli, WithoutASeedTwoRunsDiffer) {
    // The largest grid, 150 exercises, makes two equal sheets by mere chance practically
    // impossible.
    const std::vector<std::string> base{"--area",  "addizioni", "--tipo",    "5",
                                        "--righe", "25",        "--colonne", "6"};
    EXPECT_NE(Lancia(base).uscita, Lancia(base).uscita);
}

// A value given to the tool is echoed with its control characters shown as codes: an escape
// sequence in it never reaches the terminal.
TEST(Cli, ControlCharactersOfAValueAreEchoedAsCodes) {
    // atteso is the part of the message that holds the echoed value, with each control character
    // already turned into its code.
    struct Caso {
        std::vector<std::string> argomenti;
        const char* atteso;
    };
    const Caso casi[] = {
        {{"--area", "geo\x1b[2Jmetria", "--tipo", "1"}, "area sconosciuta: geo\\x1b[2Jmetria"},
        {{"--area", "addizioni", "--tipo", "u\x07no"}, "numero intero: u\\x07no"},
        {{"--colore\r", "rosso"}, "opzione sconosciuta: --colore\\x0d"},
        {{"--area",
          "a\xc2\x9b"
          "31mb",
          "--tipo", "1"},
         "area sconosciuta: a\\u009b31mb"},
        {{"--area", "città", "--tipo", "1"}, "area sconosciuta: città"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.atteso);
        const Esito esito = Lancia(caso.argomenti);
        EXPECT_EQ(esito.codice, kUscitaUsoErrato);
        EXPECT_NE(esito.errori.find(caso.atteso), std::string::npos) << esito.errori;
        for (const char c : esito.errori) {
            // The cast matters where char is signed: the bytes of à would be negative and fail the
            // comparison. The line feed is the one control character allowed, and a failure prints
            // the byte's number instead of the byte.
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int(c);
        }
        // The loop above cannot see this one: C2 and 9B are both above 0x20, and only together do
        // they form a control character.
        EXPECT_EQ(esito.errori.find("\xc2\x9b"), std::string::npos);
    }
}

}  // namespace
}  // namespace schede::cli
