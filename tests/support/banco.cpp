// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/banco.h"

#include "engine/core/scrivi_esercizio.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace schede::test {

// Builds sheets from a dispatch table and a source of draws, then takes their texts apart so that
// tests can compare them. Banco and UnaCella work on scripted draws and a single exercise, with
// exact expected text. SuMolteSchede works on seeded sheets, where the numbers are unknown
// beforehand and the caller's callback checks each pair of cells. The number helpers judge
// spacing, written form and value separately, so a failure tells which of them is wrong.
Estrazioni Unisci(std::initializer_list<Estrazioni> parti) {
    Estrazioni tutte;
    for (const Estrazioni& parte : parti) tutte.insert(tutte.end(), parte.begin(), parte.end());
    return tutte;
}

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string Spazi(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string Intestazione(const std::string& messaggio) {
    return "\r\n       " + messaggio + "\r\n\r\n";
}

// The context is not in the initializer list, yet it is bound correctly: its default initializer
// refers to the source, state and texts, which are declared before it and so already exist.
Banco::Banco(TabellaGeneratori tabella_, int tipo, int righe, int colonne, Estrazioni estrazioni)
    : caso(std::move(estrazioni)), tabella(tabella_) {
    stato.Tipo = static_cast<std::int16_t>(tipo);
    stato.Righe = static_cast<std::int16_t>(righe);
    stato.Colonne = static_cast<std::int16_t>(colonne);
}

void Banco::Genera() { NuovaScheda(contesto, tabella); }

Scheda SchedaDa(TabellaGeneratori tabella, SorgenteCasuale& caso, int tipo, int righe,
                int colonne) {
    // The leftover word makes a build that appends instead of replacing visible, since it would
    // then stand in front of the header.
    Scheda testi{"rimasuglio", "rimasuglio"};
    GeneraScheda(testi, tabella, caso, {tipo, righe, colonne});
    return testi;
}

std::vector<Cella> CelleDi(const Scheda& scheda) {
    std::vector<Cella> celle;
    // The qualified name is needed because plain TestoScheda means the parsed sheet type in this
    // namespace, as UnaCella uses it.
    for (const Esercizio& e : scheda.esercizi)
        celle.push_back(Cella{schede::TestoScheda(e), TestoCorrezione(e)});
    return celle;
}

Cella UnaCella(TabellaGeneratori tabella, int tipo, Estrazioni estrazioni, Separatori separatori,
               StatoCondiviso* statoFinale) {
    Banco banco(tabella, tipo, 1, 1, std::move(estrazioni));
    banco.Genera();
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
    // cannot be used in a function that returns a cell.
    EXPECT_EQ(banco.caso.Rimaste(), 0u) << "draws left over";
    // Copied before the text is examined, so the caller gets the state even when the cell turns
    // out malformed.
    if (statoFinale) *statoFinale = banco.stato;
    const TestoScheda scheda = Scomponi(banco.testi.scheda);
    const TestoScheda correzione = Scomponi(banco.testi.correzione);
    if (scheda.righe.size() != 1 || correzione.righe.size() != 1) {
        ADD_FAILURE() << "expected one row, got " << scheda.righe.size() << " and "
                      << correzione.righe.size();
        return {};
    }
    Cella cella{scheda.righe[0], correzione.righe[0]};
    // Testing the endings first guarantees that the texts are at least as long as the separators,
    // so the subtractions below cannot wrap around.
    if (!cella.scheda.ends_with(Spazi(separatori.scheda)) ||
        !cella.correzione.ends_with(Spazi(separatori.correzione))) {
        ADD_FAILURE() << "cell without its separator: '" << cella.scheda << "' / '"
                      << cella.correzione << "'";
        return {};
    }
    // Cuts exactly the separator's length instead of trimming, because a cell has closing spaces
    // of its own: "___ " must keep its last one.
    cella.scheda.resize(cella.scheda.size() - static_cast<std::size_t>(separatori.scheda));
    cella.correzione.resize(cella.correzione.size() -
                            static_cast<std::size_t>(separatori.correzione));
    return cella;
}

// When UnaCella has already failed and returned an empty cell, the two comparisons fail as well;
// the first message is the one that explains the problem.
void VerificaCella(TabellaGeneratori tabella, const CasoCella& caso) {
    const Cella cella = UnaCella(tabella, caso.tipo, caso.estrazioni);
    EXPECT_EQ(cella.scheda, caso.scheda);
    EXPECT_EQ(cella.correzione, caso.correzione);
}

::testing::AssertionResult AllineatoA4(const std::string& spazi, const std::string& numero) {
    // Padding is allowed only to reach exactly four characters: one space with "5,5" passes, one
    // space with "1,25" makes five and fails, and "1000,9" passes with no padding.
    if (spazi.size() + numero.size() < 4 || (!spazi.empty() && spazi.size() + numero.size() != 4)) {
        return ::testing::AssertionFailure() << "'" << spazi << numero << "' not aligned to 4";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScrittoBene(const std::string& testo, Decimale valore, Scrittura come) {
    static const std::regex interoRaggruppato(R"((0|[1-9]\d{0,2}(\.\d{3})*))");
    // One to three decimals, the last not zero: "0,901" matches and "5,50" does not. The grouped
    // forms want "1.000", the plain ones "1000".
    static const std::regex decimaleRaggruppato(R"((0|[1-9]\d{0,2}(\.\d{3})*),\d{0,2}[1-9])");
    static const std::regex intero(R"((0|[1-9]\d*))");
    static const std::regex decimale(R"((0|[1-9]\d*),\d{0,2}[1-9])");
    const std::string& forma = testo;
    // The value chooses the pattern, not the text, so a whole value written with a comma is
    // rejected before it is read back.
    const std::regex& atteso = valore.eIntero() ? (come.raggruppa ? interoRaggruppato : intero)
                                                : (come.raggruppa ? decimaleRaggruppato : decimale);
    if (!std::regex_match(forma, atteso)) {
        return ::testing::AssertionFailure() << "badly written: '" << testo << "'";
    }
    if (LeggiNumero(testo) != valore) {
        return ::testing::AssertionFailure()
               << "'" << testo << "' is not " << valore.millesimi() << " thousandths";
    }
    return ::testing::AssertionSuccess();
}

std::string Allineato(const std::string& testo) {
    // A text made of spaces alone gives npos; the minimum turns that into the text's length, which
    // substr accepts.
    const std::size_t spazi = std::min(testo.find_first_not_of(' '), testo.size());
    std::string numero = testo.substr(spazi);
    EXPECT_TRUE(AllineatoA4(testo.substr(0, spazi), numero));
    return numero;
}

Decimale LeggiAllineato(const std::string& testo) { return LeggiNumero(Allineato(testo)); }

void SuMolteSchede(Area area, int tipo, const std::string& messaggio, int schede,
                   const std::regex& cellaScheda, const std::regex& cellaCorrezione,
                   const ControlloCelle& controlla, const std::function<void(std::size_t)>& dopo) {
    // The replay command in the trace spells out 25 and 6 as text, so a change to these two
    // constants must be made there too.
    constexpr int kRighe = 25;
    constexpr int kColonne = 6;
    const std::uint64_t base = SemeDallOrologio();
    for (int n = 0; n < schede; ++n) {
        const std::uint64_t seme = base + static_cast<std::uint64_t>(n);
        SCOPED_TRACE("kind " + std::to_string(tipo) + ", seed " + std::to_string(seme) +
                     " (replay: schede-cli --area " + std::string(Finestra(area).area) +
                     " --tipo " + std::to_string(tipo) + " --righe 25 --colonne 6 --seme " +
                     std::to_string(seme) + ")");
        SorgenteContata caso(seme);
        const Scheda testi = SchedaDa(Generatori(area), caso, tipo, kRighe, kColonne);
        // An exception from reading the sheet becomes a failure inside the loop, where the trace
        // with the seed is still active.
        try {
            const TestoScheda scheda = Scomponi(testi.scheda);
            const TestoScheda correzione = Scomponi(testi.correzione);
            ASSERT_EQ(scheda.messaggio, messaggio);
            ASSERT_EQ(correzione.messaggio, messaggio);
            ASSERT_EQ(scheda.righe.size(), static_cast<std::size_t>(kRighe));
            ASSERT_EQ(correzione.righe.size(), static_cast<std::size_t>(kRighe));
            for (std::size_t r = 0; r < scheda.righe.size(); ++r) {
                const auto s = Celle(scheda.righe[r], cellaScheda);
                const auto c = Celle(correzione.righe[r], cellaCorrezione);
                // The counts are checked before the loop below pairs the two rows by index. A
                // failed ASSERT leaves the whole function, so the remaining sheets and the final
                // callback are skipped.
                ASSERT_EQ(s.size(), static_cast<std::size_t>(kColonne)) << scheda.righe[r];
                ASSERT_EQ(c.size(), static_cast<std::size_t>(kColonne)) << correzione.righe[r];
                for (std::size_t i = 0; i < s.size(); ++i) {
                    SCOPED_TRACE("row " + std::to_string(r + 1) + " '" + correzione.righe[r] +
                                 "' cell " + std::to_string(i + 1));
                    // An ASSERT that fails inside the callback leaves just the callback; the other
                    // cells of the sheet are still checked.
                    controlla(s[i], c[i]);
                }
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        if (dopo) dopo(caso.Estratte());
        // HasFailure looks at the whole running test, so an earlier failure in the same test also
        // stops this loop after its first sheet.
        if (testing::Test::HasFailure()) return;
    }
}

Scheda SchedaDalSeme(Area area, int tipo, int righe, int colonne, std::uint64_t seme) {
    SorgentePseudoCasuale caso(seme);
    return SchedaDa(Generatori(area), caso, tipo, righe, colonne);
}

}  // namespace schede::test
