// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Squared paper for every column layout: the squares' size, the grid, a character centred in
// its square, a comma on the grid line between two squares, small texts over the squares,
// rules on the grid lines, and the cells of a sheet set out row by row on the pages. Columns
// and rows are counted in squares from the grid's top-left corner.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/cifre.h"
#include "engine/core/esercizio.h"
#include "engine/layout/intestazione.h"
#include "engine/layout/misura.h"
#include "engine/layout/pagine.h"
#include "engine/layout/scelte_pagina.h"

namespace schede::pagine {

inline constexpr double kLatoQuadretto = 5.0;  ///< mm, the squares' side unless one is chosen
inline constexpr double kSinistraGriglia = kMargineLato;

/// How many squares of side `lato` mm stand across the page between the margins.
constexpr int QuadrettiInRiga(double lato = kLatoQuadretto) {
    return static_cast<int>((kLarghezzaA4 - 2 * kMargineLato) / lato);
}

/// The widths of the few characters the squares hold, measured once at one size: digits,
/// the comma (smaller, a word of its own for whoever reads the text back) and the signs.
class MisureQuadretti {
  public:
    MisureQuadretti(const MisuraTesto& misura, double punti);
    double Punti() const { return m_punti; }
    double PuntiDi(char c) const;
    double Larghezza(char c) const;
    /// The typeset minus sign's width (segni.h), at the digits' size.
    double Meno() const { return m_meno; }

  private:
    double m_punti;
    std::array<double, 128> m_larghezze{};
    double m_meno = 0;
};

/// Where the comma and the small texts stand in their square's height: on the digits'
/// baseline (the products' and quotients'), or each centred by its own size as the digits are
/// by theirs (the sums' and differences').
enum class Piccole { SullaRiga, Centrate };

/// Draws on the squares of side `lato` mm of one page, the grid's top at `alto` mm.
class Quadretti {
  public:
    Quadretti(Pagine& pagine, const MisureQuadretti& misure, double lato = kLatoQuadretto,
              Piccole piccole = Piccole::SullaRiga)
        : m_pagine(pagine), m_misure(misure), m_lato(lato), m_piccole(piccole) {}

    double Lato() const { return m_lato; }

    void Pagina(int pagina, double alto) {
        m_pagina = pagina;
        m_alto = alto;
    }
    /// The grey grid, `righe` rows of squares across the page.
    void Griglia(int righe) const;
    /// `c` centred in its square.
    void Segno(int colonna, int riga, char c) const;
    /// The typeset minus sign centred in its square.
    void Meno(int colonna, int riga) const;
    /// A comma on the grid line right of `colonna`; the page's commas go in after its digits.
    void Virgola(int colonna, int riga);
    /// A small text `largo` mm wide at `punti`, centred `centro` squares from the grid's left
    /// edge; kept back with the commas.
    void Piccola(double centro, int riga, std::string testo, double punti, double largo);
    /// The digits of `numero`, its last in `ultima`, its comma between its squares.
    void Numero(int ultima, int riga, NumeroInCifre numero);
    /// The digits of a whole number, its last in `ultima`.
    void Intero(int ultima, int riga, std::int64_t intero) const;
    /// A rule on the grid line above `riga`, over the squares `da` to `a`.
    void Orizzontale(int da, int a, int riga) const;
    /// A rule on the grid line left of `colonna`, along the rows `da` to `a`.
    void Verticale(int colonna, int da, int a) const;
    /// The commas kept back, drawn now.
    void Virgole();

  private:
    double X(int colonna) const { return kSinistraGriglia + colonna * m_lato; }
    double Y(int riga) const { return m_alto + riga * m_lato; }
    Scritta Glifo(double centro, int riga, char c) const;
    double Base(int riga, double punti) const;

    Pagine& m_pagine;
    const MisureQuadretti& m_misure;
    double m_lato;
    Piccole m_piccole;
    int m_pagina = 0;
    double m_alto = 0;
    std::vector<Scritta> m_virgole;
};

/// The column choices as every column layout applies them: with high legibility at least
/// its size, on its squares.
SceltePagina SceltePerLaColonna(const SceltePagina& scelte);

/// How a sheet's cells stand apart: the fewest empty squares between two of a row, the empty
/// rows above each, the most a row holds whatever the sheet asks. High legibility gives room.
struct Spaziatura {
    int fraCelle = 1;
    int righeSopra = 1;
    int perRigaAlPiu = 0;  ///< 0: as many as the sheet asks
    int PerRiga(int chieste) const {
        return perRigaAlPiu > 0 ? std::min(chieste, perRigaAlPiu) : chieste;
    }
};
Spaziatura SpaziaturaDi(const SceltePagina& scelte);

/// A row of cells across the grid: how many, the empty squares between two, the squares
/// before the first.
struct Fila {
    int quante = 1;
    int spazio = 0;
    int inizio = 0;
};
/// As many cells of `larghezza` squares as asked, fewer when they do not fit across `inRiga`
/// squares with `fraCelle` empty ones between two; the room left shared out evenly.
Fila FilaDi(int inRiga, int larghezza, int chieste, int fraCelle);

/// The cells of one sheet's exercises, all of one size in squares.
struct Celle {
    int larghezza = 1;
    int altezza = 1;  ///< the empty rows above each cell included
    std::size_t quante = 0;
    int perRiga = 1;  ///< as the sheet asks; fewer when they do not fit across
    int fraCelle = 1;
    int righeSopra = 1;  ///< of `altezza`
};

/// Sets the cells out on pages from `pagine.quante` on: the header of the sheet on the first,
/// the grid under it, `disegna(i, colonna, riga)` for each cell at the square of its top-left
/// corner (the empty row above it left out), with `quadretti` already on the cell's page.
void DisponiCelle(Pagine& pagine, Quadretti& quadretti, const Apertura& apertura, int punti,
                  const Celle& celle, const std::function<void(std::size_t, int, int)>& disegna);

/// The most rows one exercise's cell may take: a page holds it under any header.
inline constexpr int kRigheMassimeDiUnaCella = 40;

/// The two given numbers of a product or a quotient.
struct DueNumeri {
    Decimale primo;
    Decimale secondo;
};

/// The terms of an exercise that is `operazione` of two given positive numbers, neither
/// factor nor the divisor a power of ten, with the result as its one blank; nullopt
/// otherwise.
std::optional<DueNumeri> DueNumeriDati(const Esercizio& esercizio, schede::Operazione operazione);

/// Throws std::invalid_argument with kColonnaNonAdatta: a sheet the column layout refuses.
[[noreturn]] void NonInColonna();

/// The size of the digits on squares of side `lato` mm: the text's on 5 mm, as much larger as
/// the square, no taller than it.
double PuntiDelleCifre(int punti, double lato = kLatoQuadretto);

}  // namespace schede::pagine
