// SPDX-License-Identifier: GPL-3.0-or-later

// "in tabella delle cifre". What each kind writes where, read from its values:
//  - comporre: the counts are given, the number they make is the answer: the text before it
//    stands on the left, the number's digits are the row's blanks;
//  - scomporre nei suoi ordini: the number given on the left, its digits the blanks, each in
//    its order's square: the text's "3 da 4 u 6 c" is read off the columns;
//  - scomporre in una somma: the same squares, then the sum's blanks ("= ___ + ___"), since
//    the orders' values are answers the squares alone do not write;
//  - valore della cifra: the number on the left and in the squares on both sides, the asked
//    digit's square framed thick and its digit bold, then the text's blanks from "vale" on
//    ("vale ___ = 5 ___"): the value and the order's name.
// The geometry is worked out from both sides at once, so that worksheet and correction are
// twins.

#include "engine/layout/tabella_cifre.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/cifre.h"
#include "engine/core/scrivi_esercizio.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

namespace {

constexpr double kLato = 8.0;         // a square at 12 points, mm; it grows with the size
constexpr double kVirgola = 0.45;     // the comma's column, in squares
constexpr double kStacco = 3.0;       // between the squares and the texts beside, at 12 points
constexpr double kMezzaCifra = 0.36;  // half a digit's height, in font heights
constexpr double kSottile = 0.2;      // mm
constexpr double kSpessa = 0.6;       // the frame of the asked digit's square
constexpr double kRigaCoda = 2.0;     // a line of blanks below the squares, in font heights
constexpr double kRespiro = 0.5;      // under a tail below the squares, in font heights
constexpr double kSopra = 0.7;        // the table's top above the first free baseline
// The orders, as powers of ten: from the tens of thousands (a composition with carries) to
// the thousandths.
constexpr int kAlto = 4;
constexpr int kBasso = -3;
constexpr std::int64_t kOltre = 100'000'000;  // 100.000 in thousandths: no order for it
constexpr int kNessuna = kAlto + 1;

std::int64_t Millesimi(int esponente) { return PotenzaDiDieci(esponente + 3); }

int Cifra(std::int64_t millesimi, int esponente) {
    return static_cast<int>(millesimi / Millesimi(esponente) % 10);
}

// The highest order a number is written from: its first digit that is not 0, the units at
// least (0,5 has its 0).
int Primo(std::int64_t millesimi) {
    int esponente = 0;
    while (esponente < kAlto && millesimi >= Millesimi(esponente + 1)) ++esponente;
    return esponente;
}

// The lowest: its last decimal that is not 0; the units for a whole number.
int Ultimo(std::int64_t millesimi) {
    int esponente = kBasso;
    while (esponente < 0 && Cifra(millesimi, esponente) == 0) ++esponente;
    return esponente;
}

int EsponenteDi(Decimale posto) {
    for (int e = kAlto; e >= kBasso; --e)
        if (posto.millesimi() == Millesimi(e)) return e;
    return kNessuna;
}

// A row of the table, as its exercise gives it.
struct Riga {
    std::string sinistra;
    std::int64_t millesimi = 0;  // the number of the squares
    bool date = false;           // its digits on the worksheet too
    int segnata = kNessuna;      // the order of the marked square
    std::vector<Parte> coda;     // after the squares
};

std::string Numero(const Termine& termine) {
    std::string testo = ScriviNumero(termine.valore, termine.scrittura);
    testo.erase(0, testo.find_first_not_of(' '));
    return testo;
}

// The text's blanks that the squares do not write: from the word before the first blank on.
std::vector<Parte> Coda(const Esercizio& esercizio) {
    const std::vector<Parte> parti = Parti(esercizio);
    const auto bianco =
        std::find_if(parti.begin(), parti.end(), [](const Parte& p) { return p.daRiempire; });
    std::vector<Parte> coda;
    if (bianco == parti.begin() || bianco == parti.end()) return coda;
    const std::string& prima = std::prev(bianco)->testo;
    coda.push_back(Parte{prima.substr(prima.rfind(' ') + 1)});
    coda.insert(coda.end(), bianco, parti.end());
    return coda;
}

bool NelleCifre(Decimale valore) { return valore.millesimi() >= 0 && valore.millesimi() < kOltre; }

bool Adatto(const Esercizio& e) {
    const auto dati = [](const std::vector<Termine>& termini) {
        return std::none_of(termini.begin(), termini.end(),
                            [](const Termine& t) { return t.daRiempire; });
    };
    switch (e.operazione) {
        case Operazione::Composizione:
            return !e.termini.empty() && dati(e.termini) && e.risultato.daRiempire &&
                   NelleCifre(e.risultato.valore);
        case Operazione::Scomposizione:
        case Operazione::ScomposizioneInSomma:
            return e.termini.size() == 1 && dati(e.termini) && !e.ordinati.empty() &&
                   NelleCifre(e.termini[0].valore);
        case Operazione::ValoreCifra:
            return e.termini.size() == 2 && !e.termini[0].daRiempire &&
                   NelleCifre(e.termini[0].valore) && EsponenteDi(e.termini[1].posto) != kNessuna;
        default:
            return false;
    }
}

Riga RigaDi(const Esercizio& e) {
    Riga riga;
    switch (e.operazione) {
        case Operazione::Composizione: {
            // Every part but the last, the number's blank.
            const std::vector<Parte> parti = Parti(e);
            for (std::size_t i = 0; i + 1 < parti.size(); ++i)
                riga.sinistra += (riga.sinistra.empty() ? "" : " ") + parti[i].testo;
            riga.millesimi = e.risultato.valore.millesimi();
            break;
        }
        case Operazione::Scomposizione:
            riga.sinistra = Numero(e.termini[0]);
            riga.millesimi = e.termini[0].valore.millesimi();
            break;
        case Operazione::ScomposizioneInSomma:
            riga.sinistra = Numero(e.termini[0]);
            riga.millesimi = e.termini[0].valore.millesimi();
            riga.coda = Coda(e);
            break;
        default:  // ValoreCifra
            riga.sinistra = Numero(e.termini[0]);
            riga.millesimi = e.termini[0].valore.millesimi();
            riga.date = true;
            riga.segnata = EsponenteDi(e.termini[1].posto);
            riga.coda = Coda(e);
            break;
    }
    return riga;
}

struct Colonna {
    double x = 0;
    double largo = 0;
    int esponente = 0;
    bool virgola = false;
};

// Where each piece of a row's tail stands: its line (0: beside the squares, or the first below
// them) and its x.
struct Posto {
    int riga = 0;
    double x = 0;
};

class Tabella {
  public:
    Tabella(const Scheda& scheda, double punti, const MisuraTesto& misura)
        : m_misura(misura),
          m_punti(punti),
          m_em(punti * kMmPerPunto),
          m_stacco(kStacco * punti / 12.0),
          m_spazio(Di(" ")),
          m_tratto(Di("_")) {
        int alto = 0;
        int basso = 0;
        for (const Esercizio& e : scheda.esercizi) {
            m_righe.push_back(RigaDi(e));
            alto = std::max(alto, Primo(m_righe.back().millesimi));
            basso = std::min(basso, Ultimo(m_righe.back().millesimi));
        }
        double lato = kLato * punti / 12.0;
        for (int e = alto; e >= basso; --e)
            lato = std::max(lato, Di(NomeDelPosto(Decimale::daMillesimi(Millesimi(e)))) + m_em / 3);
        m_lato = lato;

        double sinistra = 0;
        for (const Riga& r : m_righe) sinistra = std::max(sinistra, Di(r.sinistra));
        double x = kMargineLato + sinistra + m_stacco;
        m_celle = x;
        for (int e = alto; e >= basso; --e) {
            m_colonne.push_back(Colonna{x, lato, e, false});
            x += lato;
            if (e == 0 && basso < 0) {
                m_colonne.push_back(Colonna{x, lato * kVirgola, 0, true});
                x += lato * kVirgola;
            }
        }
        m_fine = x;

        // Each blank of the tail as wide as its widest answer, and some room for a child's hand.
        for (const Riga& r : m_righe) {
            std::size_t j = 0;
            for (const Parte& p : r.coda) {
                if (!p.daRiempire) continue;
                if (m_tratti.size() <= j) m_tratti.push_back(kTrattiMinimi);
                m_tratti[j] =
                    std::max(m_tratti[j], static_cast<int>(std::ceil(Di(p.testo) / m_tratto)) + 2);
                ++j;
            }
        }
        double coda = 0;
        for (const Riga& r : m_righe) coda = std::max(coda, LarghezzaCoda(r));
        m_accanto = m_fine + m_stacco + coda <= kLarghezzaA4 - kMargineLato;
    }

    double Di(std::string_view testo) const { return m_misura.Larghezza(testo, m_punti); }

    // Where the pieces of `riga`'s tail go.
    std::vector<Posto> Posa(const Riga& riga) const {
        std::vector<Posto> posti;
        const double inizio = m_accanto ? m_fine + m_stacco : kMargineLato;
        Posto posto{0, inizio};
        std::size_t j = 0;
        for (const Parte& p : riga.coda) {
            const double largo = Largo(p, j);
            if (!m_accanto && posto.x > inizio && posto.x + largo > kLarghezzaA4 - kMargineLato)
                posto = Posto{posto.riga + 1, inizio};
            posti.push_back(posto);
            posto.x += largo + m_spazio;
        }
        return posti;
    }

    // How tall `riga` is: its squares, and the lines of its tail below them.
    double Altezza(const Riga& riga) const {
        if (m_accanto || riga.coda.empty()) return m_lato;
        return m_lato + ((Posa(riga).back().riga + 1) * kRigaCoda + kRespiro) * m_em;
    }

    // The row of the orders' names from `sopra`; returns its bottom.
    double Testata(Pagine& pagine, int pagina, double sopra) const {
        Riquadri(pagine, pagina, sopra, true);
        for (const Colonna& c : m_colonne) {
            const std::string nome(c.virgola ? std::string(",")
                                             : std::string(NomeDelPosto(
                                                   Decimale::daMillesimi(Millesimi(c.esponente)))));
            Centrato(pagine, pagina, c, sopra, nome, false);
        }
        return sopra + m_lato;
    }

    // Row `i` from `sopra`, which `chiusa` tells whether the line above already closes.
    void Scrivi(Pagine& pagine, int pagina, std::size_t i, double sopra, bool chiusa,
                Lato lato) const {
        const Riga& riga = m_righe[i];
        const double base = sopra + m_lato / 2 + kMezzaCifra * m_em;
        pagine.scritte.push_back(Scritta{pagina, m_celle - m_stacco - Di(riga.sinistra), base,
                                         m_punti, riga.sinistra, false});
        Riquadri(pagine, pagina, sopra, !chiusa);
        const bool cifre = riga.date || lato == Lato::Correzione;
        const int primo = Primo(riga.millesimi);
        const int ultimo = Ultimo(riga.millesimi);
        for (const Colonna& c : m_colonne) {
            if (c.virgola) {
                Centrato(pagine, pagina, c, sopra, ",", false);
                continue;
            }
            const bool segnata = c.esponente == riga.segnata;
            if (segnata) Riquadro(pagine, pagina, c.x, sopra, c.x + c.largo, kSpessa);
            if (cifre && c.esponente <= primo && c.esponente >= ultimo) {
                Centrato(pagine, pagina, c, sopra,
                         std::to_string(Cifra(riga.millesimi, c.esponente)), segnata);
            }
        }
        const std::vector<Posto> posti = Posa(riga);
        std::size_t j = 0;
        for (std::size_t k = 0; k < riga.coda.size(); ++k) {
            const Parte& p = riga.coda[k];
            const double y = m_accanto ? base
                                       : sopra + m_lato + posti[k].riga * kRigaCoda * m_em +
                                             0.7 * kRigaCoda * m_em;
            std::string testo = p.testo;
            if (p.daRiempire && lato == Lato::Scheda)
                testo = std::string(static_cast<std::size_t>(m_tratti[j]), '_');
            if (p.daRiempire) ++j;
            // A real space after each piece, so that a reader parts the words as they are.
            if (k + 1 < riga.coda.size()) testo += ' ';
            pagine.scritte.push_back(Scritta{pagina, posti[k].x, y, m_punti, testo, false});
        }
    }

    std::size_t Righe() const { return m_righe.size(); }
    const Riga& RigaN(std::size_t i) const { return m_righe[i]; }
    double Em() const { return m_em; }
    double Lato() const { return m_lato; }
    bool Accanto() const { return m_accanto; }

  private:
    double Largo(const Parte& p, std::size_t& j) const {
        if (!p.daRiempire) return Di(p.testo);
        return m_tratti[j++] * m_tratto;
    }

    double LarghezzaCoda(const Riga& riga) const {
        double largo = 0;
        std::size_t j = 0;
        for (const Parte& p : riga.coda) largo += (largo > 0 ? m_spazio : 0) + Largo(p, j);
        return largo;
    }

    void Centrato(Pagine& pagine, int pagina, const Colonna& c, double sopra,
                  const std::string& testo, bool grassetto) const {
        pagine.scritte.push_back(Scritta{pagina, c.x + (c.largo - Di(testo)) / 2,
                                         sopra + m_lato / 2 + kMezzaCifra * m_em, m_punti, testo,
                                         grassetto});
    }

    // The squares of a row from `sopra`: their sides, their bottom, their top if asked.
    void Riquadri(Pagine& pagine, int pagina, double sopra, bool conSopra) const {
        const double sotto = sopra + m_lato;
        if (conSopra) Orizzontale(pagine, pagina, sopra, kSottile);
        Orizzontale(pagine, pagina, sotto, kSottile);
        for (const Colonna& c : m_colonne)
            pagine.linee.push_back(Linea{pagina, c.x, sopra, c.x, sotto, kSottile});
        pagine.linee.push_back(Linea{pagina, m_fine, sopra, m_fine, sotto, kSottile});
    }

    void Orizzontale(Pagine& pagine, int pagina, double y, double spessore) const {
        pagine.linee.push_back(Linea{pagina, m_celle, y, m_fine, y, spessore});
    }

    void Riquadro(Pagine& pagine, int pagina, double x1, double sopra, double x2,
                  double spessore) const {
        const double sotto = sopra + m_lato;
        pagine.linee.push_back(Linea{pagina, x1, sopra, x2, sopra, spessore});
        pagine.linee.push_back(Linea{pagina, x1, sotto, x2, sotto, spessore});
        pagine.linee.push_back(Linea{pagina, x1, sopra, x1, sotto, spessore});
        pagine.linee.push_back(Linea{pagina, x2, sopra, x2, sotto, spessore});
    }

    const MisuraTesto& m_misura;
    double m_punti;
    double m_em;
    double m_stacco;
    double m_spazio;
    double m_tratto;
    double m_lato = 0;
    double m_celle = 0;  // where the squares start
    double m_fine = 0;   // and end
    bool m_accanto = true;
    std::vector<Riga> m_righe;
    std::vector<Colonna> m_colonne;
    std::vector<int> m_tratti;  // underscores of each blank of the tails, by its place
};

}  // namespace

bool AdattaAllaTabellaDelleCifre(const Scheda& scheda) {
    return !scheda.esercizi.empty() &&
           std::all_of(scheda.esercizi.begin(), scheda.esercizi.end(), Adatto);
}

Pagine ImpaginaTabellaDelleCifre(std::span<const Scheda> schede, Lato lato,
                                 const SceltePagina& scelte, const MisuraTesto& misura) {
    const int punti = scelte.punti;
    const double ultima = kAltezzaA4 - kMargineBasso;
    Pagine pagine;
    const int n = static_cast<int>(schede.size());
    for (int k = 0; k < n; ++k) {
        const Scheda& scheda = schede[static_cast<std::size_t>(k)];
        if (!AdattaAllaTabellaDelleCifre(scheda))
            throw std::invalid_argument(std::string(kCifreNonAdatta));
        const Tabella tabella(scheda, punti, misura);
        const int primaPagina = pagine.quante;
        int pagina = pagine.quante++;
        const Apertura apertura{k + 1, n, lato == Lato::Correzione, scheda.messaggio, kMargineLato};
        std::vector<std::size_t> seguiti;
        double y = ScriviIntestazione(pagine, pagina, apertura, punti) - kSopra * tabella.Em();
        y = tabella.Testata(pagine, pagina, y);
        double chiusa = y;  // the last line drawn across the squares
        for (std::size_t i = 0; i < tabella.Righe(); ++i) {
            const double altezza = tabella.Altezza(tabella.RigaN(i));
            if (y + altezza > ultima) {
                // The rows go on on a new page, under the orders' names again.
                pagina = pagine.quante++;
                y = ScriviSeguito(pagine, pagina, apertura, pagina - primaPagina + 1, punti,
                                  seguiti) -
                    kSopra * tabella.Em();
                y = tabella.Testata(pagine, pagina, y);
                chiusa = y;
            }
            // Rows that follow one another share a line; one below a tail has a top of its own.
            tabella.Scrivi(pagine, pagina, i, y, std::abs(y - chiusa) < 1e-9, lato);
            chiusa = y + tabella.Lato();
            y += altezza;
        }
        ChiudiSeguiti(pagine, seguiti, pagina - primaPagina + 1);
    }
    return pagine;
}

}  // namespace schede::pagine
