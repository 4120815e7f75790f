// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/layout/quadretti.h"

#include "engine/layout/colonna.h"
#include "engine/layout/segni.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace schede::pagine {

namespace {

// Draws squared paper and places digits, signs, commas and rules on it by column and row, then
// spreads a sheet's exercises over as many pages as they need. DisponiCelle drives the work:
// FilaDi decides how many cells share a row, then for each page it sets the origin, draws the
// grid, calls the caller's drawing function for each cell and last writes the held-back commas.
// The other functions choose sizes and spacing and tell which exercises can be worked in column.
constexpr double kFondo = kAltezzaA4 - kMargineBasso;
constexpr double kSpessoreGriglia = 0.1;
constexpr std::uint32_t kGrigio = 0xBBBBBB;
constexpr double kSpessoreRiga = 0.4;
// A digit's height above its baseline, in font heights: centres it in its square.
constexpr double kMezzaCifra = 0.36;
// The comma sits between two digits, nearer to them than they are to each other.
constexpr double kVirgola = 0.8;
constexpr std::string_view kSegni = "0123456789,+-x:=";

}  // namespace

MisureQuadretti::MisureQuadretti(const MisuraTesto& misura, double punti) : m_punti(punti) {
    // Each sign is measured once at the size it will be drawn at, so the comma at its reduced one.
    // A new character needs adding to kSegni before Glifo can centre it by its own width.
    for (const char c : kSegni)
        m_larghezze[static_cast<unsigned char>(c)] =
            misura.Larghezza(std::string(1, c), PuntiDi(c));
    m_meno = misura.Larghezza(kMeno, punti);
}

double MisureQuadretti::PuntiDi(char c) const { return c == ',' ? kVirgola * m_punti : m_punti; }

double MisureQuadretti::Larghezza(char c) const {
    // The mask keeps the index within 0 to 127 whatever the char's sign.
    return m_larghezze[static_cast<std::size_t>(static_cast<unsigned char>(c) & 0x7FU)];
}

void Quadretti::Griglia(int righe) const {
    const double basso = Y(righe);
    // One line more than there are squares, to close the right edge; the rows below do the same
    // for the bottom.
    for (int i = 0; i <= QuadrettiInRiga(m_lato); ++i)
        m_pagine.linee.push_back(
            Linea{m_pagina, X(i), m_alto, X(i), basso, kSpessoreGriglia, kGrigio});
    for (int j = 0; j <= righe; ++j)
        m_pagine.linee.push_back(Linea{m_pagina, X(0), Y(j), X(QuadrettiInRiga(m_lato)), Y(j),
                                       kSpessoreGriglia, kGrigio});
}

double Quadretti::Base(int riga, double punti) const {
    // y grows downwards: half a square reaches the centre and the rest lowers the baseline by half
    // a digit. At 12 points on 5 mm squares that is 2.5 + 0.36 * 4.23, about 4.02 mm below the
    // row's top.
    return Y(riga) + 0.5 * m_lato + kMezzaCifra * punti * kMmPerPunto;
}

Scritta Quadretti::Glifo(double centro, int riga, char c) const {
    // With Piccole::Centrate the comma is centred by its own smaller size; otherwise it shares the
    // baseline of the digits beside it.
    const bool propria = c == ',' && m_piccole == Piccole::Centrate;
    const double base = Base(riga, propria ? m_misure.PuntiDi(c) : m_misure.Punti());
    return Scritta{
        m_pagina, centro - m_misure.Larghezza(c) / 2, base, m_misure.PuntiDi(c), std::string(1, c),
        false};
}

void Quadretti::Segno(int colonna, int riga, char c) const {
    m_pagine.scritte.push_back(Glifo(X(colonna) + 0.5 * m_lato, riga, c));
}

void Quadretti::Meno(int colonna, int riga) const {
    m_pagine.scritte.push_back(Scritta{m_pagina, X(colonna) + 0.5 * m_lato - m_misure.Meno() / 2,
                                       Base(riga, m_misure.Punti()), m_misure.Punti(),
                                       std::string(kMeno), false});
}

void Quadretti::Piccola(double centro, int riga, std::string testo, double punti, double largo) {
    // centro counts squares from the grid's left edge, fractions allowed, while largo is the
    // text's width in mm. The text waits in m_virgole with the commas.
    const double base = Base(riga, m_piccole == Piccole::Centrate ? punti : m_misure.Punti());
    m_virgole.push_back(Scritta{m_pagina, kSinistraGriglia + centro * m_lato - largo / 2, base,
                                punti, std::move(testo), false});
}

void Quadretti::Virgola(int colonna, int riga) {
    // Centred on the line between this square and the next, so a comma takes no square of its own.
    m_virgole.push_back(Glifo(X(colonna + 1), riga, ','));
}

void Quadretti::Numero(int ultima, int riga, NumeroInCifre numero) {
    std::string cifre = ScriviInCifre(numero);
    // Digits alone fill squares, right-aligned on ultima. 12,5 with ultima 6 puts 1, 2 and 5 in
    // columns 4, 5 and 6, and the comma after column 5, which is 6 less one decimal.
    std::erase(cifre, ',');
    const int prima = ultima - static_cast<int>(cifre.size()) + 1;
    for (std::size_t i = 0; i < cifre.size(); ++i)
        Segno(prima + static_cast<int>(i), riga, cifre[i]);
    if (numero.decimali > 0) Virgola(ultima - numero.decimali, riga);
}

void Quadretti::Intero(int ultima, int riga, std::int64_t intero) const {
    const std::string cifre = std::to_string(intero);
    const int prima = ultima - static_cast<int>(cifre.size()) + 1;
    for (std::size_t i = 0; i < cifre.size(); ++i)
        Segno(prima + static_cast<int>(i), riga, cifre[i]);
}

void Quadretti::Orizzontale(int da, int a, int riga) const {
    // a is included: the rule runs to the right edge of its square, as Verticale's does to the
    // bottom of row a.
    m_pagine.linee.push_back(
        Linea{m_pagina, X(da), Y(riga), X(a + 1), Y(riga), kSpessoreRiga, 0x000000});
}

void Quadretti::Verticale(int colonna, int da, int a) const {
    m_pagine.linee.push_back(
        Linea{m_pagina, X(colonna), Y(da), X(colonna), Y(a + 1), kSpessoreRiga, 0x000000});
}

void Quadretti::Virgole() {
    // Appended after the page's digits, so the commas come later in drawing order; clearing keeps
    // them from being written again with the next page.
    m_pagine.scritte.insert(m_pagine.scritte.end(), m_virgole.begin(), m_virgole.end());
    m_virgole.clear();
}

SceltePagina SceltePerLaColonna(const SceltePagina& scelte) {
    SceltePagina proprie = scelte;
    if (scelte.altaLeggibilita) {
        // High legibility raises a small size but leaves a larger chosen one alone; the square is
        // replaced in any case.
        proprie.punti = std::max(scelte.punti, kPuntiAltaLeggibilita);
        proprie.quadretto = kQuadrettoAltaLeggibilita;
    }
    return proprie;
}

Spaziatura SpaziaturaDi(const SceltePagina& scelte) {
    // Two empty squares across and two rows down, for an eye that needs room.
    if (scelte.altaLeggibilita) return {2, 2, kColonneAltaLeggibilita};
    return {};
}

Fila FilaDi(int inRiga, int larghezza, int chieste, int fraCelle) {
    // n cells need n - 1 gaps, hence fraCelle added on both sides of the division. The outer max
    // keeps one cell even when it is wider than the row.
    const int entrano = std::max(1, (inRiga + fraCelle) / (larghezza + fraCelle));
    const int n = std::clamp(chieste, 1, entrano);
    const int libere = std::max(0, inRiga - n * larghezza);
    int spazio = libere / n;
    // n fit with fraCelle between them: the wider gap leaves them on the grid.
    if (fraCelle > 1 && n > 1) spazio = std::max(spazio, fraCelle);
    // What the gaps leave is halved to centre the row. With 34 squares, cells of 10 and fraCelle
    // 2, three fit and 4 squares are free; 4 / 3 gives a gap of 1, raised to 2, and the row starts
    // at column 0.
    return {n, spazio, (libere - (n - 1) * spazio) / 2};
}

void DisponiCelle(Pagine& pagine, Quadretti& quadretti, const Apertura& apertura, int punti,
                  const Celle& celle, const std::function<void(std::size_t, int, int)>& disegna) {
    const double lato = quadretti.Lato();
    const Fila fila = FilaDi(QuadrettiInRiga(lato), celle.larghezza, celle.perRiga, celle.fraCelle);
    const int spazio = fila.spazio;
    const int inizio = fila.inizio;
    const auto perRiga = static_cast<std::size_t>(fila.quante);

    std::size_t prossima = 0;
    bool prima = true;
    // The body runs before the test, so a sheet with no cells still gets a page with its header.
    do {
        const int pagina = pagine.quante++;
        const double alto =
            prima ? ScriviIntestazione(pagine, pagina, apertura, punti) : kMargineAlto;
        prima = false;
        quadretti.Pagina(pagina, alto);
        // One row of squares is kept back for the extra row the grid is drawn with. From y 15 with
        // 5 mm squares, 52 rows remain, or 7 blocks of height 7. At least one block is placed, or
        // prossima would not advance and the loop would not end.
        const auto blocchi = static_cast<std::size_t>(
            std::max(1, static_cast<int>((kFondo - alto) / lato - 1) / celle.altezza));
        const std::size_t qui = std::min(celle.quante - prossima, blocchi * perRiga);
        // Rounded up, so a last row that is only partly filled still has its squares.
        const std::size_t righe = (qui + perRiga - 1) / perRiga;
        quadretti.Griglia(std::max(1, static_cast<int>(righe) * celle.altezza + 1));
        for (std::size_t i = 0; i < qui; ++i) {
            const int colonna = inizio + static_cast<int>(i % perRiga) * (celle.larghezza + spazio);
            const int riga = static_cast<int>(i / perRiga) * celle.altezza + celle.righeSopra;
            disegna(prossima + i, colonna, riga);
        }
        quadretti.Virgole();
        prossima += qui;
    } while (prossima < celle.quante);
}

std::optional<DueNumeri> DueNumeriDati(const Esercizio& esercizio, schede::Operazione operazione) {
    if (esercizio.operazione != operazione || esercizio.termini.size() != 2 ||
        !esercizio.risultato.daRiempire)
        return std::nullopt;
    for (const Termine& t : esercizio.termini) {
        if (t.daRiempire || t.valore <= Decimale{}) return std::nullopt;
        // By 10, 100, 0,1...: the comma moves, nothing is worked in column. A dividend may
        // be one: 10 : 4 is worked.
        if (&t == &esercizio.termini[0] && operazione == schede::Operazione::Quoziente) continue;
        // Stripping the zeros leaves 1 for 100 as for 0,1. The loop would not end on 0, so the
        // test for positive values has to come first.
        std::int64_t cifre = InCifre(t.valore).cifre;
        while (cifre % 10 == 0) cifre /= 10;
        if (cifre == 1) return std::nullopt;
    }
    return DueNumeri{esercizio.termini[0].valore, esercizio.termini[1].valore};
}

// Throws with the same sentence that the layout list gives as its reason when a sheet does not
// suit the columns.
void NonInColonna() { throw std::invalid_argument(std::string(kColonnaNonAdatta)); }

// The second limit is the size whose font height equals the square's side, about 14.2 points for 5
// mm.
double PuntiDelleCifre(int punti, double lato) {
    // As the sums' squares: the size grows with the square, never taller than it.
    return std::min(punti * lato / kLatoQuadretto, lato / kMmPerPunto);
}

}  // namespace schede::pagine
