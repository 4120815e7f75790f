// SPDX-License-Identifier: GPL-3.0-or-later

// A multiplication in column: the factors, "x" right of the first (or, with the signs on the
// left, left of the second), the partial products with their dashes between two rules, the
// product. Every cell of a sheet has the same squares, so
// that the last digits of a column of exercises stand in one vertical.

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/moltiplicazione_in_colonna.h"
#include "engine/layout/colonna_moltiplicazioni_divisioni.h"
#include "engine/layout/quadretti.h"

namespace schede::pagine {

namespace {

// Squares of one cell: `cifre` up to and with the last digits' column, then an empty one and
// the sign's; with the signs on the left, the sign's and then the `cifre`.
struct FormaMoltiplicazione {
    int cifre = 1;
    int righe = 3;  // the factors, the rows under the first rule
    LatoSegni segni = LatoSegni::Destra;
    int Larghezza() const { return cifre + (segni == LatoSegni::Destra ? 2 : 1); }
    // The square of the last digits, from the cell's first.
    int Unita() const { return cifre - (segni == LatoSegni::Destra ? 1 : 0); }
};

std::optional<MoltiplicazioneInColonna> Lavoro(const Esercizio& e) {
    const std::optional<DueNumeri> numeri = DueNumeriDati(e, schede::Operazione::Prodotto);
    if (!numeri) return std::nullopt;
    MoltiplicazioneInColonna lavoro = IncolonnaMoltiplicazione(numeri->primo, numeri->secondo);
    if (Valore(lavoro.prodotto) != e.risultato.valore) return std::nullopt;
    return lavoro;
}

FormaMoltiplicazione FormaDi(const MoltiplicazioneInColonna& m) {
    FormaMoltiplicazione forma;
    forma.cifre = std::max({QuanteCifre(m.primo), QuanteCifre(m.secondo), QuanteCifre(m.prodotto)});
    for (const ProdottoParziale& p : m.parziali)
        forma.cifre = std::max(forma.cifre, CifreDi(p.cifre) + p.spostamento);
    forma.righe = 3 + static_cast<int>(m.parziali.size());
    return forma;
}

// One exercise, its last digits' column at `unita` and its first factor on `riga`.
void Scrivi(Quadretti& q, const MoltiplicazioneInColonna& m, const FormaMoltiplicazione& forma,
            int unita, int riga, Lato lato) {
    const int sinistra = unita - forma.cifre + 1;
    q.Numero(unita, riga, m.primo);
    q.Numero(unita, riga + 1, m.secondo);
    // As the sums' signs: right of the first factor, or left of the second one.
    if (forma.segni == LatoSegni::Destra) {
        q.Segno(unita + 2, riga, 'x');
        q.Orizzontale(sinistra, unita + 2, riga + 2);
    } else {
        q.Segno(sinistra - 1, riga + 1, 'x');
        q.Orizzontale(sinistra - 1, unita, riga + 2);
    }
    if (lato == Lato::Scheda) return;
    int r = riga + 2;
    for (const ProdottoParziale& p : m.parziali) {
        q.Intero(unita - p.spostamento, r, p.cifre);
        for (int c = unita - p.spostamento + 1; c <= unita; ++c) q.Segno(c, r, '-');
        ++r;
    }
    if (!m.parziali.empty()) q.Orizzontale(sinistra, unita, r);
    q.Numero(unita, r, m.prodotto);
}

}  // namespace

bool SiMoltiplicaInColonna(const Esercizio& esercizio) {
    const std::optional<MoltiplicazioneInColonna> lavoro = Lavoro(esercizio);
    if (!lavoro) return false;
    const FormaMoltiplicazione forma = FormaDi(*lavoro);
    return forma.Larghezza() <= QuadrettiInRiga() && forma.righe <= kRigheMassimeDiUnaCella;
}

void ImpaginaMoltiplicazioni(Pagine& pagine, const Scheda& scheda, const Apertura& apertura,
                             Lato lato, const SceltePagina& scelte, const MisuraTesto& misura) {
    std::vector<MoltiplicazioneInColonna> lavori;
    FormaMoltiplicazione forma;
    forma.segni = scelte.segni;
    for (const Esercizio& e : scheda.esercizi) {
        std::optional<MoltiplicazioneInColonna> lavoro = Lavoro(e);
        if (!lavoro) NonInColonna();
        const FormaMoltiplicazione sua = FormaDi(*lavoro);
        forma.cifre = std::max(forma.cifre, sua.cifre);
        forma.righe = std::max(forma.righe, sua.righe);
        lavori.push_back(std::move(*lavoro));
    }
    const double latoQuadretto = scelte.quadretto;
    const MisureQuadretti misure(misura, PuntiDelleCifre(scelte.punti, latoQuadretto));
    Quadretti quadretti(pagine, misure, latoQuadretto);
    const Spaziatura spazi = SpaziaturaDi(scelte);
    const Celle celle{forma.Larghezza(), forma.righe + spazi.righeSopra,
                      lavori.size(),     spazi.PerRiga(scheda.colonne),
                      spazi.fraCelle,    spazi.righeSopra};
    DisponiCelle(pagine, quadretti, apertura, scelte.punti, celle,
                 [&](std::size_t i, int colonna, int riga) {
                     Scrivi(quadretti, lavori[i], forma, colonna + forma.Unita(), riga, lato);
                 });
}

}  // namespace schede::pagine
