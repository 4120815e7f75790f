// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one random source of the program. Every draw of every generator comes from it, in the
// order the exercise kinds fix; tests replace it with a scripted list of draws.

#include <cstdint>
#include <random>

namespace schede {

/// A source of uniform draws in [0, 1): possibly 0, never 1.
class SorgenteCasuale {
  public:
    virtual ~SorgenteCasuale() = default;
    virtual double Estrai() = 0;
};

/// The program's source: a 64-bit Mersenne Twister. Seeded once, from the clock in the
/// program, from a given seed where a sheet must be reproducible (the command-line tool).
class SorgentePseudoCasuale final : public SorgenteCasuale {
  public:
    explicit SorgentePseudoCasuale(std::uint64_t seme);
    /// A source seeded from the system clock.
    static SorgentePseudoCasuale DallOrologio();

    double Estrai() override;

  private:
    std::mt19937_64 m_generatore;
};

/// A seed taken from the system clock.
std::uint64_t SemeDallOrologio();

}  // namespace schede
