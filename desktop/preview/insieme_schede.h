// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sheets of a set as the preview grows and shrinks it: the first is the worksheet
// window's own, the others are drawn on demand, of the same kind, rows, columns and size, and
// kept, so that going back down and up again shows the same sheets.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/nuova_scheda.h"
#include "engine/core/scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/stato_condiviso.h"

namespace schede {

class InsiemeSchede {
  public:
    /// `stato` is copied: drawing the other sheets changes none of the program's variables.
    /// `caso` must outlive the set.
    /// `semi`, when known, are the seeds of the first sheets (the first's own first): those
    /// sheets are made from them, the others drawn with a seed of their own.
    InsiemeSchede(Scheda prima, TabellaGeneratori generatori, const StatoCondiviso& stato,
                  SorgenteCasuale& caso, Cambi cambi = Cambi::Qualsiasi,
                  std::vector<std::uint64_t> semi = {});
    /// A set whose every sheet, the first too, is drawn with the carrying `cambi`.
    InsiemeSchede(TabellaGeneratori generatori, const StatoCondiviso& stato, SorgenteCasuale& caso,
                  Cambi cambi);

    /// The first `quante` sheets (at least one), drawing those not drawn yet.
    std::span<const Scheda> Prime(int quante);
    /// How many sheets have been drawn so far, the first included.
    int Disegnate() const { return static_cast<int>(m_schede.size()); }
    /// The seeds of the first `quante` sheets, drawing those not drawn yet; none when one of
    /// them has no seed (the first sheet's unknown, or a source that cannot restart).
    std::optional<std::vector<std::uint64_t>> Semi(int quante);

  private:
    /// Draws `quante` sheets more with seeds of their own.
    void Disegna(std::size_t quante);
    /// One sheet more on the set's own source, `seme` its seed if it has one.
    void Aggiungi(std::optional<std::uint64_t> seme);

    std::vector<Scheda> m_schede;
    TabellaGeneratori m_generatori;
    StatoCondiviso m_stato;
    SorgenteCasuale& m_caso;
    Cambi m_cambi;
    std::vector<std::uint64_t> m_semiDati;
    std::vector<std::optional<std::uint64_t>> m_semi;  ///< one per sheet drawn
};

}  // namespace schede
