// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A random source for tests: it returns a given list of draws in order, counts them, and
// throws when a generator asks for more than the script holds.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/sorgente_casuale.h"

namespace schede::test {

/// Returns the scripted draws in order; throws std::out_of_range when they run out.
class SorgenteScriptata final : public SorgenteCasuale {
  public:
    SorgenteScriptata() = default;
    SorgenteScriptata(std::initializer_list<double> estrazioni);
    explicit SorgenteScriptata(std::vector<double> estrazioni);

    double Estrai() override;

    /// Appends more draws to the script.
    void Aggiungi(std::initializer_list<double> estrazioni);
    void Aggiungi(const std::vector<double>& estrazioni);
    std::size_t Estratte() const { return m_prossima; }
    std::size_t Rimaste() const { return m_estrazioni.size() - m_prossima; }

  private:
    std::vector<double> m_estrazioni;
    std::size_t m_prossima = 0;
};

/// The draw that makes a die of `facce` faces show `f` (the middle of its interval).
double Faccia(std::int64_t f, std::int64_t facce);

/// The two draws that make NumeroCasuale give k / 10, k / 100 or k / 1000 (scala 10, 100,
/// 1000) under `massimo`.
std::vector<double> Casuale(std::int64_t k, std::int64_t scala, std::int64_t massimo);

/// A source that never runs out and counts its draws: uniform values from a seeded generator.
class SorgenteContata final : public SorgenteCasuale {
  public:
    explicit SorgenteContata(std::uint64_t seme) : m_interna(seme) {}
    double Estrai() override {
        ++m_estratte;
        return m_interna.Estrai();
    }
    std::size_t Estratte() const { return m_estratte; }

  private:
    SorgentePseudoCasuale m_interna;
    std::size_t m_estratte = 0;
};

}  // namespace schede::test
