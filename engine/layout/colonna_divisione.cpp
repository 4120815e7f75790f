// SPDX-License-Identifier: GPL-3.0-or-later

// A division in column, the Italian way. Every cell of a sheet has the same squares: the
// dividend's zone, the vertical line, the divisor's zone; a top row for the whole divisor's
// numbers when a divisor of the sheet has decimals.

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/divisione_in_colonna.h"
#include "engine/layout/colonna_moltiplicazioni_divisioni.h"
#include "engine/layout/quadretti.h"

namespace schede::pagine {

namespace {

// One row of the working under the dividend: its digits, the dividend's square its last digit
// is under, and the short rule on the grid line above it (none when da > a).
struct RigaLavoro {
    std::string cifre;
    int ultima = 0;
    int da = 0, a = -1;
};

struct Divisione {
    DueNumeri dati;  // as the exercise gives them
    DivisioneInColonna lavoro;
    std::vector<RigaLavoro> righe;
};

// The rows the working writes. A step whose group does not hold the divisor writes no
// product: its digit brought down goes beside the row it started from.
std::vector<RigaLavoro> Righe(const DivisioneInColonna& d, ModoDivisione modo) {
    std::vector<RigaLavoro> righe;
    std::optional<std::size_t> corrente;  // the row showing the partial dividend
    for (const PassoDivisione& passo : d.passi) {
        const bool abbassa = passo.abbassata >= 0;
        const std::string resto =
            std::to_string(passo.resto) +
            (abbassa ? std::string(1, static_cast<char>('0' + passo.abbassata)) : "");
        const int ultima = passo.posto + (abbassa ? 1 : 0);
        if (passo.cifra == 0 && corrente) {
            if (abbassa) {
                righe[*corrente].cifre.push_back(resto.back());
                righe[*corrente].ultima = ultima;
            }
            continue;
        }
        if (passo.cifra == 0 && !abbassa) continue;
        RigaLavoro riga{resto, ultima};
        if (modo == ModoDivisione::Estesa && passo.cifra > 0) {
            righe.push_back({std::to_string(passo.prodotto), passo.posto});
            const int larga = std::max(CifreDi(passo.dividendo), CifreDi(passo.prodotto));
            riga.da = passo.posto - larga + 1;
            riga.a = passo.posto;
        }
        righe.push_back(std::move(riga));
        corrente = righe.size() - 1;
    }
    return righe;
}

std::optional<Divisione> Lavoro(const Esercizio& e, ModoDivisione modo) {
    const std::optional<DueNumeri> numeri = DueNumeriDati(e, schede::Operazione::Quoziente);
    if (!numeri) return std::nullopt;
    try {
        DivisioneInColonna lavoro = IncolonnaDivisione(numeri->primo, numeri->secondo);
        if (Valore(lavoro.quoziente) != e.risultato.valore) return std::nullopt;
        std::vector<RigaLavoro> righe = Righe(lavoro, modo);
        return Divisione{*numeri, std::move(lavoro), std::move(righe)};
    } catch (const std::invalid_argument&) {
        return std::nullopt;  // a quotient that does not end within three decimals
    }
}

// The squares of a sheet's cells.
struct FormaDivisione {
    int sopra = 0;      // 1: the top row for the whole divisor's numbers
    int dividendo = 1;  // squares left of the vertical line
    int divisore = 1;   // squares right of it
    int lavoro = 1;     // rows under the dividend's
    int inRiga = 0;     // squares of the top row
    int Larghezza() const { return std::max(dividendo + divisore, inRiga); }
    int Altezza() const { return sopra + 1 + lavoro; }
};

NumeroInCifre Intero(std::int64_t n) { return {n, 0}; }

// "7,2:0,3=72:3": the given numbers, then the whole divisor's.
int InRiga(const Divisione& d) {
    return QuanteCifre(InCifre(d.dati.primo)) + 1 + QuanteCifre(InCifre(d.dati.secondo)) + 1 +
           QuanteCifre(d.lavoro.dividendo) + 1 + CifreDi(d.lavoro.divisore);
}

FormaDivisione FormaDi(const Divisione& d) {
    FormaDivisione forma;
    forma.sopra = d.lavoro.scala > 0 ? 1 : 0;
    forma.dividendo = std::max(QuanteCifre(InCifre(d.dati.primo)), QuanteCifre(d.lavoro.dividendo));
    for (const RigaLavoro& r : d.righe) forma.dividendo = std::max(forma.dividendo, r.ultima + 1);
    forma.divisore = std::max({QuanteCifre(InCifre(d.dati.secondo)), CifreDi(d.lavoro.divisore),
                               QuanteCifre(d.lavoro.quoziente)});
    forma.lavoro = std::max(1, static_cast<int>(d.righe.size()));
    forma.inRiga = forma.sopra ? InRiga(d) : 0;
    return forma;
}

FormaDivisione Unisci(const FormaDivisione& a, const FormaDivisione& b) {
    return {std::max(a.sopra, b.sopra), std::max(a.dividendo, b.dividendo),
            std::max(a.divisore, b.divisore), std::max(a.lavoro, b.lavoro),
            std::max(a.inRiga, b.inRiga)};
}

// Left to right from `colonna`: returns the square after the number.
int ADestra(Quadretti& q, int colonna, int riga, NumeroInCifre n) {
    const int cifre = QuanteCifre(n);
    q.Numero(colonna + cifre - 1, riga, n);
    return colonna + cifre;
}

void Scrivi(Quadretti& q, const Divisione& d, const FormaDivisione& forma, int colonna, int riga,
            Lato lato) {
    const bool correzione = lato == Lato::Correzione;
    const DivisioneInColonna& l = d.lavoro;
    if (correzione && l.scala > 0) {
        int c = ADestra(q, colonna, riga, InCifre(d.dati.primo));
        q.Segno(c, riga, ':');
        c = ADestra(q, c + 1, riga, InCifre(d.dati.secondo));
        q.Segno(c, riga, '=');
        c = ADestra(q, c + 1, riga, l.dividendo);
        q.Segno(c, riga, ':');
        ADestra(q, c + 1, riga, Intero(l.divisore));
    }
    const int r = riga + forma.sopra;
    const int linea = colonna + forma.dividendo;
    ADestra(q, colonna, r, correzione ? l.dividendo : InCifre(d.dati.primo));
    ADestra(q, linea, r, correzione ? Intero(l.divisore) : InCifre(d.dati.secondo));
    q.Verticale(linea, r, r + forma.lavoro);
    q.Orizzontale(linea, linea + forma.divisore - 1, r + 1);
    if (!correzione) return;
    ADestra(q, linea, r + 1, l.quoziente);
    for (std::size_t k = 0; k < d.righe.size(); ++k) {
        const RigaLavoro& w = d.righe[k];
        const int y = r + 1 + static_cast<int>(k);
        const int prima = colonna + w.ultima - static_cast<int>(w.cifre.size()) + 1;
        for (std::size_t i = 0; i < w.cifre.size(); ++i)
            q.Segno(prima + static_cast<int>(i), y, w.cifre[i]);
        if (w.da <= w.a) q.Orizzontale(colonna + w.da, colonna + w.a, y);
    }
}

}  // namespace

bool SiDivideInColonna(const Esercizio& esercizio) {
    const std::optional<Divisione> d = Lavoro(esercizio, ModoDivisione::Estesa);
    if (!d) return false;
    const FormaDivisione forma = FormaDi(*d);
    return forma.Larghezza() <= QuadrettiInRiga() && forma.Altezza() <= kRigheMassimeDiUnaCella;
}

void ImpaginaDivisioni(Pagine& pagine, const Scheda& scheda, const Apertura& apertura, Lato lato,
                       const SceltePagina& scelte, const MisuraTesto& misura) {
    std::vector<Divisione> divisioni;
    FormaDivisione forma;
    for (const Esercizio& e : scheda.esercizi) {
        std::optional<Divisione> d = Lavoro(e, scelte.divisione);
        if (!d) NonInColonna();
        forma = Unisci(forma, FormaDi(*d));
        divisioni.push_back(std::move(*d));
    }
    const double latoQuadretto = scelte.quadretto;
    const MisureQuadretti misure(misura, PuntiDelleCifre(scelte.punti, latoQuadretto));
    Quadretti quadretti(pagine, misure, latoQuadretto);
    const Spaziatura spazi = SpaziaturaDi(scelte);
    const Celle celle{forma.Larghezza(), forma.Altezza() + spazi.righeSopra,
                      divisioni.size(),  spazi.PerRiga(scheda.colonne),
                      spazi.fraCelle,    spazi.righeSopra};
    DisponiCelle(pagine, quadretti, apertura, scelte.punti, celle,
                 [&](std::size_t i, int colonna, int riga) {
                     Scrivi(quadretti, divisioni[i], forma, colonna, riga, lato);
                 });
}

}  // namespace schede::pagine
