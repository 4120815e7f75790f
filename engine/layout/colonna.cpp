// SPDX-License-Identifier: GPL-3.0-or-later

// "in colonna": sums and differences as in an exercise book. Every sheet lays its exercises in
// cells of the same squares, so that the units digits of a column of exercises stand in one
// vertical; the grid of a page is drawn once, whole rows and columns of squares at a time.

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/layout/colonna.h"
#include "engine/layout/colonna_moltiplicazioni_divisioni.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

namespace {

constexpr double kQuadretto = 5.0;  // mm
constexpr double kGrigliaSinistra = kMargineLato;
constexpr int kQuadrettiPerRiga = static_cast<int>((kLarghezzaA4 - 2 * kMargineLato) / kQuadretto);
constexpr double kFondo = kAltezzaA4 - kMargineBasso;
constexpr double kSpessoreGriglia = 0.1;
constexpr std::uint32_t kGrigio = 0xBBBBBB;
constexpr double kSpessoreRiga = 0.4;
// A digit's height above its baseline, in font heights: centres it in its square.
constexpr double kMezzaCifra = 0.36;
// The comma sits between two digits, nearer to them than they are to each other; a size of
// its own keeps it a word of its own for whoever reads the text back.
constexpr double kVirgola = 0.8;

// The widths of the few texts the squares hold, measured once.
class Glifi {
  public:
    Glifi(const MisuraTesto& misura, double punti) : m_punti(punti) {
        for (std::size_t c = 0; c < 10; ++c)
            m_cifre[c] = misura.Larghezza(std::string(1, static_cast<char>('0' + c)), punti);
        m_virgola = misura.Larghezza(",", PuntiDi(','));
        m_piu = misura.Larghezza("+", punti);
        m_meno = misura.Larghezza("-", punti);
    }
    double Punti() const { return m_punti; }
    double PuntiDi(char c) const { return c == ',' ? kVirgola * m_punti : m_punti; }
    double Larghezza(char c) const {
        if (c >= '0' && c <= '9') return m_cifre[static_cast<std::size_t>(c - '0')];
        if (c == ',') return m_virgola;
        return c == '-' ? m_meno : m_piu;
    }

  private:
    double m_punti;
    std::array<double, 10> m_cifre{};
    double m_virgola = 0, m_piu = 0, m_meno = 0;
};

// The squares one sheet's exercises take: each cell has `sinistra` squares up to and with the
// units column and `destra` after it.
struct Forma {
    int sinistra = 1;
    int destra = 0;
    int operandi = 1;  // rows above the rule
    int Larghezza() const { return sinistra + destra; }
    int Altezza() const { return 1 + operandi + 1; }  // an empty row, the operands, the result
};

int IntereMassime(const Operazione& o) {
    std::size_t n = 0;
    for (const Numero& numero : o.operandi) n = std::max(n, numero.intere.size());
    return static_cast<int>(n);
}

Forma FormaDi(const std::vector<Operazione>& operazioni) {
    Forma forma;
    for (const Operazione& o : operazioni) {
        const int intere = IntereMassime(o);
        forma.sinistra =
            std::max({forma.sinistra, intere + 1, static_cast<int>(o.risultato.intere.size())});
        for (const Numero& numero : o.operandi)
            forma.destra = std::max(forma.destra, static_cast<int>(numero.decimali.size()));
        forma.destra = std::max(forma.destra, static_cast<int>(o.risultato.decimali.size()));
        forma.operandi = std::max(forma.operandi, static_cast<int>(o.operandi.size()));
    }
    return forma;
}

class Disegno {
  public:
    Disegno(Pagine& pagine, const Glifi& glifi) : m_pagine(pagine), m_glifi(glifi) {}

    void Griglia(int pagina, double alto, int righe) const {
        const double basso = alto + righe * kQuadretto;
        const double destra = kGrigliaSinistra + kQuadrettiPerRiga * kQuadretto;
        for (int i = 0; i <= kQuadrettiPerRiga; ++i) {
            const double x = kGrigliaSinistra + i * kQuadretto;
            m_pagine.linee.push_back(Linea{pagina, x, alto, x, basso, kSpessoreGriglia, kGrigio});
        }
        for (int j = 0; j <= righe; ++j) {
            const double y = alto + j * kQuadretto;
            m_pagine.linee.push_back(
                Linea{pagina, kGrigliaSinistra, y, destra, y, kSpessoreGriglia, kGrigio});
        }
    }

    // `c` centred in the square at `colonna`, `riga` (squares from the grid's corner).
    void Segno(int pagina, double alto, int colonna, int riga, char c) const {
        const double centro = kGrigliaSinistra + (colonna + 0.5) * kQuadretto;
        Scrivi(pagina, centro, Base(alto, riga), c);
    }

    // The comma on the grid line after `colonna`.
    void Virgola(int pagina, double alto, int colonna, int riga) {
        m_virgole.push_back(
            Glifo(pagina, kGrigliaSinistra + (colonna + 1) * kQuadretto, Base(alto, riga), ','));
    }

    // The commas of the page, after its digits.
    void Virgole() {
        m_pagine.scritte.insert(m_pagine.scritte.end(), m_virgole.begin(), m_virgole.end());
        m_virgole.clear();
    }

    // A number with its units digit at `unita`.
    void Numero(int pagina, double alto, int unita, int riga, const pagine::Numero& n) {
        const int prima = unita - static_cast<int>(n.intere.size()) + 1;
        for (std::size_t i = 0; i < n.intere.size(); ++i)
            Segno(pagina, alto, prima + static_cast<int>(i), riga, n.intere[i]);
        if (n.decimali.empty()) return;
        Virgola(pagina, alto, unita, riga);
        for (std::size_t i = 0; i < n.decimali.size(); ++i)
            Segno(pagina, alto, unita + 1 + static_cast<int>(i), riga, n.decimali[i]);
    }

    // The rule on the grid line above `riga`, over the squares from `da` to `a`.
    void Riga(int pagina, double alto, int da, int a, int riga) const {
        const double y = alto + riga * kQuadretto;
        m_pagine.linee.push_back(Linea{pagina, kGrigliaSinistra + da * kQuadretto, y,
                                       kGrigliaSinistra + (a + 1) * kQuadretto, y, kSpessoreRiga,
                                       0x000000});
    }

  private:
    double Base(double alto, int riga) const {
        return alto + (riga + 0.5) * kQuadretto + kMezzaCifra * m_glifi.Punti() * kMmPerPunto;
    }
    Scritta Glifo(int pagina, double centro, double base, char c) const {
        return Scritta{
            pagina, centro - m_glifi.Larghezza(c) / 2, base, m_glifi.PuntiDi(c), std::string(1, c),
            false};
    }
    void Scrivi(int pagina, double centro, double base, char c) const {
        m_pagine.scritte.push_back(Glifo(pagina, centro, base, c));
    }

    Pagine& m_pagine;
    const Glifi& m_glifi;
    std::vector<Scritta> m_virgole;
};

// Where an exercise stands: the first column of its cell and the row of its top operand.
struct Posto {
    int colonna = 0;
    int riga = 0;
};

// Row `r` of an exercise's cell, counted from the top operand row; row forma.operandi is the
// result's. The sign, left of the digits, comes first.
void ScriviRiga(Disegno& disegno, int pagina, double alto, Posto posto, const Forma& forma,
                const Operazione& o, Lato lato, int r) {
    const int unita = posto.colonna + forma.sinistra - 1;
    const int riga = posto.riga + r;
    if (r == forma.operandi) {
        if (lato == Lato::Correzione) disegno.Numero(pagina, alto, unita, riga, o.risultato);
        return;
    }
    if (r == forma.operandi - 1)
        disegno.Segno(pagina, alto, unita - IntereMassime(o), riga, o.segno);
    const int i = r - (forma.operandi - static_cast<int>(o.operandi.size()));
    if (i >= 0) disegno.Numero(pagina, alto, unita, riga, o.operandi[static_cast<std::size_t>(i)]);
}

// The rule under the last operand, from the sign or the result's first digit to the last
// digit after the comma.
void ScriviRigaSotto(Disegno& disegno, int pagina, double alto, Posto posto, const Forma& forma,
                     const Operazione& o) {
    const int unita = posto.colonna + forma.sinistra - 1;
    int destra = static_cast<int>(o.risultato.decimali.size());
    for (const Numero& n : o.operandi)
        destra = std::max(destra, static_cast<int>(n.decimali.size()));
    const int segno = unita - IntereMassime(o);
    const int daRisultato = unita - static_cast<int>(o.risultato.intere.size()) + 1;
    disegno.Riga(pagina, alto, std::min(segno, daRisultato), unita + destra,
                 posto.riga + forma.operandi);
}

std::vector<Operazione> Operazioni(const Scheda& scheda) {
    std::vector<Operazione> operazioni;
    operazioni.reserve(scheda.esercizi.size());
    for (const Esercizio& e : scheda.esercizi) {
        std::optional<Operazione> o = InColonna(e);
        if (!o) throw std::invalid_argument(std::string(kColonnaNonAdatta));
        operazioni.push_back(std::move(*o));
    }
    return operazioni;
}

// A page is drawn in the order its drawer goes fastest: the grid, the rules over it, the
// digits line by line across the page, then the smaller commas, so that the size changes once
// and each line of digits is set out in one go. The grid's last row, below the last
// exercises, is empty as the rows between them.
void ImpaginaScheda(Pagine& pagine, const Scheda& scheda, const Apertura& apertura, Lato lato,
                    int punti, const Glifi& glifi) {
    const std::vector<Operazione> operazioni = Operazioni(scheda);
    const Forma forma = FormaDi(operazioni);
    const int entrano = std::max(1, (kQuadrettiPerRiga + 1) / (forma.Larghezza() + 1));
    const std::size_t perRiga = static_cast<std::size_t>(std::clamp(scheda.colonne, 1, entrano));
    const int n = static_cast<int>(perRiga);
    const int libere = std::max(0, kQuadrettiPerRiga - n * forma.Larghezza());
    const int spazio = libere / n;
    const int inizio = (libere - (n - 1) * spazio) / 2;
    Disegno disegno(pagine, glifi);
    const auto posto = [&](std::size_t inRiga, std::size_t blocco) {
        return Posto{inizio + static_cast<int>(inRiga) * (forma.Larghezza() + spazio),
                     static_cast<int>(blocco) * forma.Altezza() + 1};
    };

    std::size_t prossima = 0;
    bool prima = true;
    do {
        const int pagina = pagine.quante++;
        const double alto =
            prima ? ScriviIntestazione(pagine, pagina, apertura, punti) : kMargineAlto;
        prima = false;
        const auto blocchi = static_cast<std::size_t>(
            std::max(1, static_cast<int>((kFondo - alto) / kQuadretto - 1) / forma.Altezza()));
        const std::size_t qui = std::min(operazioni.size() - prossima, blocchi * perRiga);
        const std::size_t righe = (qui + perRiga - 1) / perRiga;
        disegno.Griglia(pagina, alto, std::max(1, static_cast<int>(righe) * forma.Altezza() + 1));
        for (std::size_t i = 0; i < qui; ++i) {
            ScriviRigaSotto(disegno, pagina, alto, posto(i % perRiga, i / perRiga), forma,
                            operazioni[prossima + i]);
        }
        for (std::size_t b = 0; b < righe; ++b) {
            const std::size_t da = b * perRiga, a = std::min(qui, da + perRiga);
            for (int r = 0; r <= forma.operandi; ++r) {
                for (std::size_t i = da; i < a; ++i) {
                    ScriviRiga(disegno, pagina, alto, posto(i - da, b), forma,
                               operazioni[prossima + i], lato, r);
                }
            }
        }
        disegno.Virgole();
        prossima += qui;
    } while (prossima < operazioni.size());
}

}  // namespace

namespace {

// A sheet's exercises are all of one of these.
enum class Genere { Somme, Moltiplicazioni, Divisioni, Nessuno };

Genere GenereDi(const Scheda& scheda) {
    if (scheda.esercizi.empty()) return Genere::Nessuno;
    const auto tutti = [&](bool (*adatto)(const Esercizio&)) {
        return std::all_of(scheda.esercizi.begin(), scheda.esercizi.end(), adatto);
    };
    if (tutti([](const Esercizio& e) { return InColonna(e).has_value(); })) return Genere::Somme;
    if (tutti(SiMoltiplicaInColonna)) return Genere::Moltiplicazioni;
    if (tutti(SiDivideInColonna)) return Genere::Divisioni;
    return Genere::Nessuno;
}

}  // namespace

bool AdattaAllaColonna(const Scheda& scheda) { return GenereDi(scheda) != Genere::Nessuno; }

bool DivisioniInColonna(const Scheda& scheda) { return GenereDi(scheda) == Genere::Divisioni; }

Pagine ImpaginaColonna(std::span<const Scheda> schede, Lato lato, const SceltePagina& scelte,
                       const MisuraTesto& misura) {
    const int punti = scelte.punti;
    // A digit no taller than its square.
    const double puntiCifre = std::min<double>(punti, kQuadretto / kMmPerPunto);
    const Glifi glifi(misura, puntiCifre);
    Pagine pagine;
    // About one glyph per digit, sign and comma: each number has a few.
    std::size_t caratteri = 0;
    for (const Scheda& scheda : schede)
        for (const Esercizio& e : scheda.esercizi) caratteri += 8 * (e.termini.size() + 1);
    pagine.scritte.reserve(caratteri);
    const int di = static_cast<int>(schede.size());
    for (int k = 0; k < di; ++k) {
        const Scheda& scheda = schede[static_cast<std::size_t>(k)];
        const Apertura apertura{k + 1, di, lato == Lato::Correzione, scheda.messaggio};
        switch (GenereDi(scheda)) {
            case Genere::Moltiplicazioni:
                ImpaginaMoltiplicazioni(pagine, scheda, apertura, lato, scelte, misura);
                break;
            case Genere::Divisioni:
                ImpaginaDivisioni(pagine, scheda, apertura, lato, scelte, misura);
                break;
            default:
                ImpaginaScheda(pagine, scheda, apertura, lato, punti, glifi);
                break;
        }
    }
    return pagine;
}

}  // namespace schede::pagine
