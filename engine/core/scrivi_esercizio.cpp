// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/scrivi_esercizio.h"

#include <array>
#include <stdexcept>

namespace schede {

namespace {

// The places of a Composizione, in the order it writes them, and their names.
struct NomePosto {
    Decimale posto;
    std::string_view nome;
};
constexpr std::array<NomePosto, 6> kPosti{{
    {Decimale::daIntero(100), "h"},
    {Decimale::daIntero(10), "da"},
    {Decimale::daIntero(1), "u"},
    {Decimale::daMillesimi(100), "d"},
    {Decimale::daMillesimi(10), "c"},
    {Decimale::daMillesimi(1), "m"},
}};

std::string_view NomeDi(Decimale posto) {
    for (const NomePosto& p : kPosti)
        if (p.posto == posto) return p.nome;
    throw std::invalid_argument("posto di una composizione senza nome");
}

// One piece of an exercise as each side writes it.
struct Pezzo {
    std::string scheda;
    std::string correzione;
    bool daRiempire = false;
};

void Fisso(std::vector<Pezzo>& pezzi, std::string testo) {
    pezzi.push_back(Pezzo{testo, std::move(testo), false});
}

void Numero(std::vector<Pezzo>& pezzi, const Termine& t, const Forma& forma) {
    std::string testo = ScriviNumero(t.valore, t.scrittura);
    pezzi.push_back(
        Pezzo{t.daRiempire ? std::string(forma.spazio) : testo, std::move(testo), t.daRiempire});
}

// Every text of an exercise is these pieces, in order.
std::vector<Pezzo> Pezzi(const Esercizio& e) {
    std::vector<Pezzo> pezzi;
    pezzi.reserve(2 * e.termini.size() + 3);
    switch (e.operazione) {
        case Operazione::Confronto: {
            if (e.termini.size() != 2) throw std::invalid_argument("un confronto ha due termini");
            Numero(pezzi, e.termini[0], e.forma);
            const std::string simbolo(Simbolo(e.relazione));
            pezzi.push_back(Pezzo{e.relazioneDaRiempire ? std::string(e.forma.spazio) : simbolo,
                                  simbolo, e.relazioneDaRiempire});
            Numero(pezzi, e.termini[1], e.forma);
            break;
        }
        case Operazione::Composizione:
            for (const Termine& t : e.termini) {
                // Appended, not added: GCC 12 takes `" " + std::string(...)` at -O3 for an
                // overlapping copy (-Wrestrict).
                Fisso(pezzi, std::string(" ").append(NomeDi(t.posto)).append(" "));
                Numero(pezzi, t, e.forma);
                Fisso(pezzi, "   ");
            }
            Fisso(pezzi, " = ");
            Numero(pezzi, e.risultato, e.forma);
            break;
        default:
            for (std::size_t i = 0; i < e.termini.size(); ++i) {
                if (i > 0) Fisso(pezzi, std::string(Operatore(e.operazione)));
                Numero(pezzi, e.termini[i], e.forma);
            }
            Fisso(pezzi, " = ");
            Numero(pezzi, e.risultato, e.forma);
            break;
    }
    return pezzi;
}

// Appends the words of `testo` to `parte`, one space between words.
void AggiungiParole(std::string& parte, std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size()) {
        const std::size_t inizio = testo.find_first_not_of(' ', i);
        if (inizio == testo.npos) break;
        const std::size_t fine = std::min(testo.find(' ', inizio), testo.size());
        if (!parte.empty()) parte += ' ';
        parte.append(testo.substr(inizio, fine - inizio));
        i = fine;
    }
}

}  // namespace

std::string ScriviNumero(Decimale valore, const Scrittura& scrittura) {
    return Allinea(Formatta(valore, scrittura.intera, scrittura.decimale),
                   static_cast<std::size_t>(scrittura.larghezza));
}

std::string TestoScheda(const Esercizio& esercizio) {
    std::string testo;
    for (const Pezzo& p : Pezzi(esercizio)) testo += p.scheda;
    return testo;
}

std::string TestoCorrezione(const Esercizio& esercizio) {
    std::string testo;
    for (const Pezzo& p : Pezzi(esercizio)) testo += p.correzione;
    testo += esercizio.forma.coda;
    return testo;
}

std::vector<Parte> Parti(const Esercizio& esercizio) {
    std::vector<Parte> parti;
    for (const Pezzo& p : Pezzi(esercizio)) {
        if (p.daRiempire) {
            parti.push_back(Parte{{}, true});
        } else if (parti.empty() || parti.back().daRiempire) {
            parti.push_back(Parte{});
        }
        AggiungiParole(parti.back().testo, p.correzione);
    }
    // A piece of spaces alone leaves no words.
    std::erase_if(parti, [](const Parte& p) { return !p.daRiempire && p.testo.empty(); });
    return parti;
}

std::string_view Operatore(Operazione operazione) {
    switch (operazione) {
        case Operazione::Somma:
            return " + ";
        case Operazione::Differenza:
            return " - ";
        case Operazione::Prodotto:
            return " x ";
        case Operazione::Quoziente:
            return " : ";
        default:
            throw std::invalid_argument("non è un'operazione fra termini");
    }
}

std::string_view Simbolo(Relazione relazione) {
    switch (relazione) {
        case Relazione::Minore:
            return " < ";
        case Relazione::Maggiore:
            return " > ";
        default:
            return " = ";
    }
}

}  // namespace schede
