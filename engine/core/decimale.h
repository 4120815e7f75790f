// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Exact decimal numbers for the sheets. Every number a sheet shows has at most three decimals,
// so it is held as a whole number of thousandths: sums, differences and products by 10, 100
// and 1000 are exact, and "is it whole?" is never asked of a double.

#include <compare>
#include <cstdint>

namespace schede {

/// A decimal with at most three decimals, held as a whole number of thousandths.
class Decimale {
  public:
    constexpr Decimale() = default;

    static constexpr Decimale daMillesimi(std::int64_t millesimi) {
        Decimale d;
        d.m_millesimi = millesimi;
        return d;
    }
    static constexpr Decimale daIntero(std::int64_t intero) { return daMillesimi(intero * 1000); }
    /// Rounds to the nearest thousandth (halves away from zero).
    static Decimale daDouble(double valore);

    constexpr std::int64_t millesimi() const { return m_millesimi; }
    constexpr bool eIntero() const { return m_millesimi % 1000 == 0; }
    /// The largest whole number not above the value.
    constexpr std::int64_t parteIntera() const {
        const std::int64_t q = m_millesimi / 1000;
        return (m_millesimi % 1000 < 0) ? q - 1 : q;
    }
    double comeDouble() const { return static_cast<double>(m_millesimi) / 1000.0; }

    constexpr Decimale operator+(Decimale altro) const {
        return daMillesimi(m_millesimi + altro.m_millesimi);
    }
    constexpr Decimale operator-(Decimale altro) const {
        return daMillesimi(m_millesimi - altro.m_millesimi);
    }
    constexpr Decimale operator*(std::int64_t fattore) const {
        return daMillesimi(m_millesimi * fattore);
    }
    constexpr Decimale& operator+=(Decimale altro) {
        m_millesimi += altro.m_millesimi;
        return *this;
    }
    constexpr auto operator<=>(const Decimale&) const = default;

  private:
    std::int64_t m_millesimi = 0;
};

}  // namespace schede
