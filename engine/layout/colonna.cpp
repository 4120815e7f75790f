// SPDX-License-Identifier: GPL-3.0-or-later

// "in colonna": sums and differences as in an Italian exercise book. Every sheet lays its
// exercises in cells of the same squares, so that the units digits of a column of exercises
// stand in one vertical; the grid of a page is drawn once, whole rows and columns of squares
// at a time.

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/layout/colonna.h"
#include "engine/layout/colonna_moltiplicazioni_divisioni.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/intestazione.h"
#include "engine/layout/quadretti.h"
#include "engine/layout/segni.h"

namespace schede::pagine {

namespace {

constexpr double kFondo = kAltezzaA4 - kMargineBasso;
// The names of the places are small, so that a pupil tells them from the digits.
constexpr double kNomi = 0.55;
constexpr double kNomeLargoAlPiu = 0.9;  // of a square

constexpr std::array<std::string_view, 9> kNomiPosti{"hk", "dak", "k", "h", "da",
                                                     "u",  "d",   "c", "m"};
constexpr int kPostoUnita = 5;  // "u" in kNomiPosti

// Whether there is a name for the place `dalleUnita` columns right of the units (left when
// negative), as Italian classes write them over the columns.
bool HaNome(int dalleUnita) {
    return dalleUnita + kPostoUnita >= 0 &&
           dalleUnita + kPostoUnita < static_cast<int>(kNomiPosti.size());
}

// The three signs a column operation writes.
enum class Segno { Piu, Meno, Uguale };

// The names of the places and their comma, measured once at a size that fits the widest in
// its square.
class NomiDeiPosti {
  public:
    NomiDeiPosti(const MisuraTesto& misura, double punti, double quadretto) {
        const double largo = misura.Larghezza("dak", 1.0);
        m_punti = std::min(kNomi * punti,
                           largo > 0 ? kNomeLargoAlPiu * quadretto / largo : kNomi * punti);
        for (std::size_t i = 0; i < kNomiPosti.size(); ++i)
            m_nomi[i] = misura.Larghezza(kNomiPosti[i], m_punti);
        m_virgola = misura.Larghezza(",", m_punti);
    }
    double Punti() const { return m_punti; }
    double Virgola() const { return m_virgola; }
    double Nome(int dalleUnita) const {
        const int posto = dalleUnita + kPostoUnita;
        return m_nomi[static_cast<std::size_t>(posto)];
    }

  private:
    double m_punti = 0;
    std::array<double, kNomiPosti.size()> m_nomi{};
    double m_virgola = 0;
};

// Where an exercise's squares are, in columns from its units column: its leftmost digit
// (room for a sum one digit longer than its addends), its last digit after the comma, and
// its signs' column.
struct Colonne {
    int prima = 0;
    int ultima = 0;
    int segni = 0;
    int decimali = 0;
    int intereOperandi = 1;
};

int IntereMassime(const Operazione& o) {
    std::size_t n = 0;
    for (const Numero& numero : o.operandi) n = std::max(n, numero.intere.size());
    return static_cast<int>(n);
}

Colonne ColonneDi(const Operazione& o, LatoSegni segni) {
    Colonne c;
    c.intereOperandi = IntereMassime(o);
    // A sum may carry into a new place: its result has a free square on the left.
    const int riserva = o.segno == '+' ? 1 : 0;
    const int intere =
        std::max(c.intereOperandi + riserva, static_cast<int>(o.risultato.intere.size()));
    c.prima = 1 - intere;
    for (const Numero& n : o.operandi)
        c.decimali = std::max(c.decimali, static_cast<int>(n.decimali.size()));
    c.decimali = std::max(c.decimali, static_cast<int>(o.risultato.decimali.size()));
    c.ultima = c.decimali;
    // On the right, an empty square keeps the sign from reading as a digit.
    c.segni = segni == LatoSegni::Destra ? c.ultima + 2 : c.prima - 1;
    return c;
}

// The squares one sheet's exercises take: each cell has `sinistra` squares up to and with the
// units column and `destra` after it; `sopra` rows above the operands: an empty one, the
// names of the places, the carries.
struct Forma {
    int sinistra = 1;
    int destra = 0;
    int operandi = 1;  // rows above the rule
    int sopra = 1;
    int nomi = 0;  // the names' row, counted from the top operand row (above it); none: 0
    int Larghezza() const { return sinistra + destra; }
    int Altezza() const { return sopra + operandi + 1; }  // the result's row last
};

Forma FormaDi(const std::vector<Operazione>& operazioni, const SceltePagina& scelte) {
    Forma forma;
    for (const Operazione& o : operazioni) {
        const Colonne c = ColonneDi(o, scelte.segni);
        forma.sinistra = std::max(forma.sinistra, 1 - std::min(c.prima, c.segni));
        forma.destra = std::max({forma.destra, c.ultima, c.segni});
        forma.operandi = std::max(forma.operandi, static_cast<int>(o.operandi.size()));
    }
    forma.sopra = SpaziaturaDi(scelte).righeSopra + (scelte.nomiColonne ? 1 : 0) +
                  (scelte.rigaRiporti ? 1 : 0);
    if (scelte.nomiColonne) forma.nomi = scelte.rigaRiporti ? -2 : -1;
    return forma;
}

// A sheet's numbers, signs and names on the squares.
class Disegno {
  public:
    Disegno(Quadretti& quadretti, const NomiDeiPosti& nomi) : m_q(quadretti), m_nomi(nomi) {}

    Quadretti& Carta() { return m_q; }

    void DelSegno(int colonna, int riga, Segno segno) const {
        if (segno == Segno::Meno) {
            m_q.Meno(colonna, riga);
        } else {
            m_q.Segno(colonna, riga, segno == Segno::Piu ? '+' : '=');
        }
    }

    // The name of the place `dalleUnita` columns from the units, centred in its square at
    // `colonna`; drawn with the commas.
    void Nome(int colonna, int riga, int dalleUnita) {
        const int posto = dalleUnita + kPostoUnita;
        const auto i = static_cast<std::size_t>(posto);
        m_q.Piccola(colonna + 0.5, riga, std::string(kNomiPosti[i]), m_nomi.Punti(),
                    m_nomi.Nome(dalleUnita));
    }

    // The names' comma, on the grid line after `colonna`.
    void VirgolaNomi(int colonna, int riga) {
        m_q.Piccola(colonna + 1, riga, ",", m_nomi.Punti(), m_nomi.Virgola());
    }

    // A number with its units digit at `unita`, with `decimali` digits after the comma at
    // least (the zeros added), or its own.
    void Numero(int unita, int riga, const pagine::Numero& n, int decimali = 0) {
        const int prima = unita - static_cast<int>(n.intere.size()) + 1;
        for (std::size_t i = 0; i < n.intere.size(); ++i)
            m_q.Segno(prima + static_cast<int>(i), riga, n.intere[i]);
        const int scritti = std::max(decimali, static_cast<int>(n.decimali.size()));
        if (scritti == 0) return;
        m_q.Virgola(unita, riga);
        for (int i = 0; i < scritti; ++i) {
            const auto j = static_cast<std::size_t>(i);
            m_q.Segno(unita + 1 + i, riga, j < n.decimali.size() ? n.decimali[j] : '0');
        }
    }

  private:
    Quadretti& m_q;
    const NomiDeiPosti& m_nomi;
};

// Where an exercise stands: the first column of its cell and the row of its top operand.
struct Posto {
    int colonna = 0;
    int riga = 0;
};

Segno SegnoDi(const Operazione& o) { return o.segno == '+' ? Segno::Piu : Segno::Meno; }

// What row `r` of an exercise's cell holds, counted from the top operand row of the sheet's
// cells: the names, an operand with its sign, or (row forma.operandi) the result.
void ScriviRiga(Disegno& disegno, Posto posto, const Forma& forma, const Operazione& o,
                const Colonne& c, Lato lato, const SceltePagina& scelte, int r) {
    const int unita = posto.colonna + forma.sinistra - 1;
    const int riga = posto.riga + r;
    const int quanti = static_cast<int>(o.operandi.size());
    const int primo = forma.operandi - quanti;  // fewer operands stand lower
    const bool correzione = lato == Lato::Correzione;
    const int zeri = correzione && scelte.pareggia ? c.decimali : 0;
    if (r == forma.operandi) {
        if (correzione) disegno.Numero(unita, riga, o.risultato, zeri);
        return;
    }
    if (forma.nomi < 0 && r == primo + forma.nomi) {
        // Over the operands' own places: the names do not tell how long the result is.
        for (int k = 1 - c.intereOperandi; k <= c.ultima; ++k)
            if (HaNome(k)) disegno.Nome(unita + k, riga, k);
        if (c.decimali > 0) disegno.VirgolaNomi(unita, riga);
        return;
    }
    const int i = r - primo;
    if (i < 0 || i >= quanti) return;
    disegno.Numero(unita, riga, o.operandi[static_cast<std::size_t>(i)], zeri);
    if (scelte.segni == LatoSegni::Destra) {
        disegno.DelSegno(unita + c.segni, riga, i + 1 < quanti ? SegnoDi(o) : Segno::Uguale);
    } else if (i + 1 == quanti) {
        disegno.DelSegno(unita + c.segni, riga, SegnoDi(o));
    }
}

// The rule under the last operand, from the sign on the left or the leftmost square the
// result may take to the last digit after the comma.
void ScriviRigaSotto(const Quadretti& q, Posto posto, const Forma& forma, const Colonne& c) {
    const int unita = posto.colonna + forma.sinistra - 1;
    q.Orizzontale(unita + std::min(c.prima, c.segni), unita + c.ultima,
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
// digits line by line across the page, then the smaller commas and names, so that the size
// changes seldom and each line of digits is set out in one go. The grid's last row, below the
// last exercises, is empty as the rows between them.
void ImpaginaScheda(Pagine& pagine, const Scheda& scheda, const Apertura& apertura, Lato lato,
                    const SceltePagina& scelte, Disegno& disegno) {
    const std::vector<Operazione> operazioni = Operazioni(scheda);
    std::vector<Colonne> colonne;
    colonne.reserve(operazioni.size());
    for (const Operazione& o : operazioni) colonne.push_back(ColonneDi(o, scelte.segni));
    const Forma forma = FormaDi(operazioni, scelte);
    const Spaziatura spazi = SpaziaturaDi(scelte);
    const Fila fila = FilaDi(QuadrettiInRiga(disegno.Carta().Lato()), forma.Larghezza(),
                             spazi.PerRiga(scheda.colonne), spazi.fraCelle);
    const int n = fila.quante;
    const auto perRiga = static_cast<std::size_t>(n);
    if (n < scheda.colonne) Entrano(pagine, n);
    const int spazio = fila.spazio;
    const int inizio = fila.inizio;
    const auto posto = [&](std::size_t inRiga, std::size_t blocco) {
        return Posto{inizio + static_cast<int>(inRiga) * (forma.Larghezza() + spazio),
                     static_cast<int>(blocco) * forma.Altezza() + forma.sopra};
    };
    Quadretti& q = disegno.Carta();
    const double quadretto = q.Lato();

    std::size_t prossima = 0;
    bool prima = true;
    const int primaPagina = pagine.quante;
    std::vector<std::size_t> seguiti;
    do {
        const int pagina = pagine.quante++;
        const double alto = prima ? ScriviIntestazione(pagine, pagina, apertura, scelte.punti)
                                  : ScriviSeguito(pagine, pagina, apertura,
                                                  pagina - primaPagina + 1, scelte.punti, seguiti);
        prima = false;
        const auto blocchi = static_cast<std::size_t>(
            std::max(1, static_cast<int>((kFondo - alto) / quadretto - 1) / forma.Altezza()));
        const std::size_t qui = std::min(operazioni.size() - prossima, blocchi * perRiga);
        const std::size_t righe = (qui + perRiga - 1) / perRiga;
        q.Pagina(pagina, alto);
        q.Griglia(std::max(1, static_cast<int>(righe) * forma.Altezza() + 1));
        for (std::size_t i = 0; i < qui; ++i) {
            ScriviRigaSotto(q, posto(i % perRiga, i / perRiga), forma, colonne[prossima + i]);
        }
        for (std::size_t b = 0; b < righe; ++b) {
            const std::size_t da = b * perRiga, a = std::min(qui, da + perRiga);
            for (int r = std::min(0, forma.nomi); r <= forma.operandi; ++r) {
                for (std::size_t i = da; i < a; ++i) {
                    ScriviRiga(disegno, posto(i - da, b), forma, operazioni[prossima + i],
                               colonne[prossima + i], lato, scelte, r);
                }
            }
        }
        q.Virgole();
        prossima += qui;
    } while (prossima < operazioni.size());
    ChiudiSeguiti(pagine, seguiti, pagine.quante - primaPagina);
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

Pagine ImpaginaColonna(std::span<const Scheda> schede, Lato lato, const SceltePagina& chieste,
                       const MisuraTesto& misura) {
    const SceltePagina scelte = SceltePerLaColonna(chieste);
    const auto scelto =
        std::find(std::begin(kQuadrettiScelti), std::end(kQuadrettiScelti), scelte.quadretto);
    if (scelto == std::end(kQuadrettiScelti))
        throw std::invalid_argument("quadretti di " + std::to_string(scelte.quadretto) + " mm");
    const double quadretto = scelte.quadretto;
    const MisureQuadretti misure(misura, PuntiDelleCifre(scelte.punti, quadretto));
    const NomiDeiPosti nomi(misura, misure.Punti(), quadretto);
    Pagine pagine;
    if (scelte.altaLeggibilita) pagine.carattere = kAltaLeggibilita;
    // About one glyph per digit, sign and comma: each number has a few.
    std::size_t caratteri = 0;
    for (const Scheda& scheda : schede)
        for (const Esercizio& e : scheda.esercizi) caratteri += 8 * (e.termini.size() + 2);
    pagine.scritte.reserve(caratteri);
    Quadretti quadretti(pagine, misure, quadretto, Piccole::Centrate);
    Disegno disegno(quadretti, nomi);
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
                ImpaginaScheda(pagine, scheda, apertura, lato, scelte, disegno);
                break;
        }
    }
    return pagine;
}

}  // namespace schede::pagine
