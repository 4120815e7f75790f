// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one random source of the program. Every draw of every generator comes from it, in the
// order the exercise kinds fix; tests replace it with a scripted list of draws.

#include <cstdint>
#include <optional>
#include <random>

namespace schede {

/// A source of uniform draws in [0, 1): possibly 0, never 1.
class SorgenteCasuale {
  public:
    virtual ~SorgenteCasuale() = default;
    virtual double Estrai() = 0;
    /// Starts the next sheet from a seed of its own, so that the sheet can be made again from
    /// that number alone, and returns it. A source that cannot (a test's script) goes on as
    /// it is and returns nothing.
    virtual std::optional<std::uint64_t> Ricomincia() { return std::nullopt; }
};

/// The seeds Ricomincia hands out: short enough to read off a screen and type back.
inline constexpr std::uint64_t kSemiDellaFinestra = 1'000'000;

/// The program's source: a 64-bit Mersenne Twister. Seeded once, from the clock in the
/// program, from a given seed where a sheet must be reproducible (the command-line tool).
class SorgentePseudoCasuale final : public SorgenteCasuale {
  public:
    explicit SorgentePseudoCasuale(std::uint64_t seme);
    /// A source seeded from the system clock.
    static SorgentePseudoCasuale DallOrologio();

    double Estrai() override;
    /// A seed from 1 to kSemiDellaFinestra - 1, drawn apart from the sheets' own draws, and the
    /// draws restarted from it: the same draws as SorgentePseudoCasuale(seed).
    std::optional<std::uint64_t> Ricomincia() override;

  private:
    std::mt19937_64 m_generatore;
    std::mt19937_64 m_semi;
};

/// A seed taken from the system clock.
std::uint64_t SemeDallOrologio();

}  // namespace schede
