#pragma once
// Shared fixtures of the additions tests: a bench that runs one kind on a scripted source,
// and the scripted draws of the operand draws.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/nuova_scheda.h"
#include "exercises/additions/addizioni.h"
#include "tests/support/sorgente_scriptata.h"
#include "tests/support/testo_scheda.h"

namespace schede::prova {

using Estrazioni = std::vector<double>;

inline Estrazioni operator+(Estrazioni a, const Estrazioni& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// A decimal draw: the range die for `massimo` (999 or 9999), then NumeroCasuale = k / scala.
inline Estrazioni Dec(std::int64_t k, std::int64_t scala, std::int64_t massimo) {
    return Estrazioni{test::Faccia(massimo == 999 ? 0 : 1, 2)} + test::Casuale(k, scala, massimo);
}

/// Mixed draw, face 0: a decimal under Massimo 999.
inline Estrazioni Piccolo(std::int64_t k, std::int64_t scala) {
    return Estrazioni{test::Faccia(0, 3)} + test::Casuale(k, scala, 999);
}

/// Mixed draw, face 1: a decimal under Massimo 9999.
inline Estrazioni Grande(std::int64_t k, std::int64_t scala) {
    return Estrazioni{test::Faccia(1, 3)} + test::Casuale(k, scala, 9999);
}

/// Mixed draw, face 2: NumeroCasuale is drawn (here as 123,4, to be dropped), then the whole
/// number n = whole part of 9999 x r.
inline Estrazioni Intero(std::int64_t n) {
    return Estrazioni{test::Faccia(2, 3)} + test::Casuale(1234, 10, 9999) +
           Estrazioni{test::Faccia(n, 9999)};
}

/// Kind 6's last two draws: the die that picks X (0) or Y (1), then n under `massimo`.
inline Estrazioni Sostituisci(std::int64_t quale, std::int64_t n, std::int64_t massimo) {
    return {test::Faccia(quale, 2), test::Faccia(n, massimo)};
}

/// Kind 4's constant die: 0 unit, 1 tenth, 2 hundredth.
inline Estrazioni Costante(std::int64_t faccia) { return {test::Faccia(faccia, 3)}; }

/// One window's shared state, texts and scripted source.
struct Banco {
    test::SorgenteScriptata caso;
    StatoCondiviso stato;
    Scheda testi;
    Contesto contesto{caso, stato, testi};

    Banco(int tipo, int righe, int colonne, const Estrazioni& estrazioni) {
        stato.Tipo = static_cast<std::int16_t>(tipo);
        stato.Righe = static_cast<std::int16_t>(righe);
        stato.Colonne = static_cast<std::int16_t>(colonne);
        caso.Aggiungi(estrazioni);
    }
    void Genera() { NuovaScheda(contesto, GeneratoriAddizioni()); }
};

/// Runs a 1 x 1 sheet of `tipo` on exactly `estrazioni` and returns its one cell, without
/// the separators (which it checks). Fails the test when a draw is left over.
inline Cella UnaCella(int tipo, const Estrazioni& estrazioni) {
    Banco banco(tipo, 1, 1, estrazioni);
    banco.Genera();
    EXPECT_EQ(banco.caso.Rimaste(), 0u) << "draws left over";
    const test::TestoScheda scheda = test::Scomponi(banco.testi.scheda);
    const test::TestoScheda correzione = test::Scomponi(banco.testi.correzione);
    if (scheda.righe.size() != 1 || correzione.righe.size() != 1) {
        ADD_FAILURE() << "expected one row";
        return {};
    }
    Cella cella{scheda.righe[0], correzione.righe[0]};
    const std::string s13(13, ' '), s12(12, ' ');
    if (!cella.scheda.ends_with(s13) || !cella.correzione.ends_with(s12)) {
        ADD_FAILURE() << "cell without its separator";
        return {};
    }
    cella.scheda.resize(cella.scheda.size() - 13);
    cella.correzione.resize(cella.correzione.size() - 12);
    return cella;
}

/// One scripted cell and what it must write.
struct CasoCella {
    const char* nome;
    int tipo;
    Estrazioni estrazioni;
    std::string scheda;
    std::string correzione;
};

inline void PrintTo(const CasoCella& caso, std::ostream* os) { *os << caso.nome; }

inline std::string NomeCaso(const testing::TestParamInfo<CasoCella>& info) {
    return info.param.nome;
}

}  // namespace schede::prova
