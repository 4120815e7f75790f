// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts recorded before the exercises became data, and the one change allowed since: a
// whole number written with a decimal mask alone no longer ends with a bare comma. The recorder
// (registra_testi) and the table test share the file format and the change.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace schede::test {

/// A recorded text with its bare commas mended: "808," becomes "808"; an operand, padded to
/// 4 characters, takes the place the comma frees as one more space in front ("  1," becomes
/// "   1"), while an answer after "= " is never padded and only loses the comma.
///
/// **Example**: `SenzaVirgolaNuda("  1, + 6,541 = ___ ")` gives "   1 + 6,541 = ___ ".
std::string SenzaVirgolaNuda(std::string_view testo);

/// FNV-1a, 64 bits: a stable fingerprint of a text for the table of recorded texts.
std::uint64_t Impronta(std::string_view testo);

/// One recorded sheet: its kind, grid and seed.
struct Caso {
    std::string area;
    int tipo = 0;
    int righe = 0;
    int colonne = 0;
    std::uint64_t seme = 0;
    bool operator==(const Caso&) const = default;
};

/// The grids and seeds recorded for every kind of every area.
struct Griglia {
    int righe;
    int colonne;
};
inline constexpr Griglia kGriglie[] = {{3, 1}, {5, 2}, {10, 3}, {25, 6}};
inline constexpr std::uint64_t kSemi = 100;        // seeds 1 to 100 in the table
inline constexpr std::uint64_t kSemiCampione = 2;  // seeds 1 and 2 written whole

/// A row of the table: the case and the fingerprints of its mended worksheet and correction.
struct RigaTabella {
    Caso caso;
    std::uint64_t scheda = 0;
    std::uint64_t correzione = 0;
};

/// A recorded sheet written whole, as it was.
struct Campione {
    Caso caso;
    std::string scheda;
    std::string correzione;
};

/// The table's line for a row, and the row read back from a line (throws on a bad line).
std::string RigaDiTabella(const RigaTabella& riga);
RigaTabella LeggiRigaTabella(std::string_view linea);

/// Appends one sample to `uscita`; reads every sample of a file's contents back (throws on a
/// bad file).
void ScriviCampione(std::string& uscita, const Campione& campione);
std::vector<Campione> LeggiCampioni(std::string_view contenuto);

}  // namespace schede::test
