// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/scrivi_esercizio.h"

#include <array>
#include <stdexcept>

namespace schede {

namespace {

// The places of a Composizione or a Scomposizione, in the order they are written, and their
// names. The tens of thousands only a composition with carries reaches.
struct NomePosto {
    // The weight of the place, such as 10 for the tens or 0,01 for the hundredths; the lookups
    // compare it for equality.
    Decimale posto;
    std::string_view nome;
};
constexpr std::array<NomePosto, 8> kPosti{{
    {Decimale::daIntero(10000), "dak"},
    {Decimale::daIntero(1000), "k"},
    {Decimale::daIntero(100), "h"},
    {Decimale::daIntero(10), "da"},
    {Decimale::daIntero(1), "u"},
    {Decimale::daMillesimi(100), "d"},
    {Decimale::daMillesimi(10), "c"},
    {Decimale::daMillesimi(1), "m"},
}};

// The places a number is rounded to, as the exercise names them.
constexpr std::array<NomePosto, 3> kArrotondamenti{{
    {Decimale::daIntero(1), "all'unità"},
    {Decimale::daMillesimi(100), "al decimo"},
    {Decimale::daMillesimi(10), "al centesimo"},
}};

// Only an exact weight from kPosti has a name: 0,01 gives "c", while 0,05 or 100000 throws.
std::string_view NomeDi(Decimale posto) {
    for (const NomePosto& p : kPosti)
        if (p.posto == posto) return p.nome;
    throw std::invalid_argument("posto di una composizione senza nome");
}

// Takes fewer places than NomeDi: the tens have a name there but throw here.
std::string_view ArrotondamentoDi(Decimale posto) {
    for (const NomePosto& p : kArrotondamenti)
        if (p.posto == posto) return p.nome;
    throw std::invalid_argument("posto di un arrotondamento senza nome");
}

// One piece of an exercise as each side writes it.
struct Pezzo {
    // What the pupil sees: the blank, or the same text as the correction.
    std::string scheda;
    std::string correzione;
    // Lets Parti separate the blanks from the printed text without comparing the two strings.
    bool daRiempire = false;
};

void Fisso(std::vector<Pezzo>& pezzi, std::string testo) {
    // A braced list is evaluated from left to right, so the copy for the worksheet is made before
    // the text is moved into the correction.
    pezzi.push_back(Pezzo{testo, std::move(testo), false});
}

void Numero(std::vector<Pezzo>& pezzi, const Termine& t, const Forma& forma) {
    std::string testo = ScriviNumero(t.valore, t.scrittura);
    pezzi.push_back(
        Pezzo{t.daRiempire ? std::string(forma.spazio) : testo, std::move(testo), t.daRiempire});
}

// Punctuation that belongs to the given number before it ("0,5;", "34,56:"), so that the
// parts read so too.
void Attacca(std::vector<Pezzo>& pezzi, std::string_view segno) {
    // Needs a piece already in the list, so it is called straight after Numero. A blank is refused
    // because Parti would take the sign as part of the answer.
    Pezzo& numero = pezzi.back();
    if (numero.daRiempire) throw std::invalid_argument("un segno dopo uno spazio da riempire");
    numero.scheda += segno;
    numero.correzione += segno;
}

// Every text of an exercise is these pieces, in order.
std::vector<Pezzo> Pezzi(const Esercizio& e) {
    std::vector<Pezzo> pezzi;
    // Enough for the plain operations, where n terms take 2n + 1 pieces; the kinds that need more
    // just make the vector grow.
    pezzi.reserve(2 * e.termini.size() + 3);
    switch (e.operazione) {
        case Operazione::Confronto: {
            if (e.termini.size() != 2) throw std::invalid_argument("un confronto ha due termini");
            Numero(pezzi, e.termini[0], e.forma);
            const std::string simbolo(Simbolo(e.relazione));
            // The relation can be the blank itself, separately from the two numbers.
            pezzi.push_back(Pezzo{e.relazioneDaRiempire ? std::string(e.forma.spazio) : simbolo,
                                  simbolo, e.relazioneDaRiempire});
            Numero(pezzi, e.termini[1], e.forma);
            break;
        }
        case Operazione::Composizione:
            // Each term makes three pieces: " da ", the number and three spaces.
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
        case Operazione::Ordinamento:
            if (e.termini.size() != e.ordinati.size())
                throw std::invalid_argument("un ordinamento ha tanti numeri quanti posti");
            for (std::size_t i = 0; i < e.termini.size(); ++i) {
                if (i > 0) Fisso(pezzi, "  ");
                Numero(pezzi, e.termini[i], e.forma);
                // Every number but the last takes a semicolon, so only the last of the given
                // numbers could be a blank without Attacca throwing.
                if (i + 1 < e.termini.size()) Attacca(pezzi, ";");
            }
            Fisso(pezzi, "  →  ");
            for (std::size_t i = 0; i < e.ordinati.size(); ++i) {
                // Simbolo brings a space on each side already, so the signs stand between two
                // spaces: "0,5  <  0,7".
                if (i > 0) Fisso(pezzi, " " + std::string(Simbolo(e.relazione)) + " ");
                Numero(pezzi, e.ordinati[i], e.forma);
            }
            break;
        case Operazione::Arrotondamento:
            if (e.termini.size() != 1) throw std::invalid_argument("si arrotonda un numero");
            Numero(pezzi, e.termini[0], e.forma);
            // The place comes from the number being rounded, not from the result: 0,1 there writes
            // " al decimo ≈ ".
            Fisso(pezzi, " " + std::string(ArrotondamentoDi(e.termini[0].posto)) + " ≈ ");
            Numero(pezzi, e.risultato, e.forma);
            break;
        case Operazione::Scomposizione:
        // Both kinds share the checks and the start "34,06 = "; they part only inside the loop.
        case Operazione::ScomposizioneInSomma:
            if (e.termini.size() != 1 || e.ordinati.empty())
                throw std::invalid_argument("si scompone un numero nei suoi ordini");
            Numero(pezzi, e.termini[0], e.forma);
            Fisso(pezzi, " = ");
            // "3 da  4 u  6 c", each digit a blank before its order; "30  +  4  +  0,06", each
            // order's value a blank. The spaces keep a printed line of 100 characters within the
            // page, as in the other kinds.
            for (std::size_t i = 0; i < e.ordinati.size(); ++i) {
                const Termine& t = e.ordinati[i];
                if (e.operazione == Operazione::Scomposizione) {
                    if (i > 0) Fisso(pezzi, "  ");
                    Numero(pezzi, t, e.forma);
                    Fisso(pezzi, " " + std::string(NomeDi(t.posto)));
                } else {
                    if (i > 0) Fisso(pezzi, "  +  ");
                    // The term holds a digit and its place, and here their product is written:
                    // digit 6 with place 0,01 gives 0,06. Layout and blank are carried over from
                    // the term.
                    Numero(pezzi,
                           Termine{t.posto * t.valore.parteIntera(), t.scrittura, t.daRiempire},
                           e.forma);
                }
            }
            break;
        case Operazione::ValoreCifra: {
            if (e.termini.size() != 2) throw std::invalid_argument("il valore di una cifra");
            // The second term is the digit asked about, with its place. Its blank flag hides the
            // name of the place at the end, not the digit, which is printed twice.
            const Termine& cifra = e.termini[1];
            const std::string scritta = ScriviNumero(cifra.valore, cifra.scrittura);
            Numero(pezzi, e.termini[0], e.forma);
            Attacca(pezzi, ":");
            Fisso(pezzi, " la cifra " + scritta + " vale ");
            Numero(pezzi, e.risultato, e.forma);
            Fisso(pezzi, " = " + scritta + " ");
            const std::string nome(NomeDi(cifra.posto));
            pezzi.push_back(Pezzo{cifra.daRiempire ? std::string(e.forma.spazio) : nome, nome,
                                  cifra.daRiempire});
            break;
        }
        case Operazione::Frazione:
            if (e.termini.size() != 2) throw std::invalid_argument("una frazione ha due termini");
            // A blank numerator turns the exercise round: "0,3 = ___ / 10" instead of "3/10 =
            // 0,3". The denominator is printed in both forms.
            if (e.termini[0].daRiempire) {
                Numero(pezzi, e.risultato, e.forma);
                Fisso(pezzi, " = ");
                Numero(pezzi, e.termini[0], e.forma);
                Fisso(pezzi, " / " + ScriviNumero(e.termini[1].valore, e.termini[1].scrittura));
            } else {
                // One word, as it is read: "3/10".
                Fisso(pezzi, ScriviNumero(e.termini[0].valore, e.termini[0].scrittura) + "/" +
                                 ScriviNumero(e.termini[1].valore, e.termini[1].scrittura));
                Fisso(pezzi, " = ");
                Numero(pezzi, e.risultato, e.forma);
            }
            break;
        // Terms joined by their operator, then the result, any of which may be a blank. A kind
        // without an operator throws in Operatore as soon as there is a second term.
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
        // Only spaces are left, so there is no further word.
        if (inizio == testo.npos) break;
        // The last word has no space after it: find gives npos, and the minimum turns that into
        // the end of the text.
        const std::size_t fine = std::min(testo.find(' ', inizio), testo.size());
        // Also parts the new words from those of earlier pieces, so "12" followed by " + " becomes
        // "12 +".
        if (!parte.empty()) parte += ' ';
        parte.append(testo.substr(inizio, fine - inizio));
        i = fine;
    }
}

}  // namespace

std::string_view NomeDelPosto(Decimale posto) { return NomeDi(posto); }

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
    // The tail belongs to the correction alone; the worksheet ends with its last piece.
    testo += esercizio.forma.coda;
    return testo;
}

// Joins neighbouring printed pieces into one part and gives each blank a part of its own, filled
// with its answer. For 12 + ___ = 17 the parts are "12 +", the blank holding "5", and "= 17".
std::vector<Parte> Parti(const Esercizio& esercizio) {
    std::vector<Parte> parti;
    for (const Pezzo& p : Pezzi(esercizio)) {
        if (p.daRiempire) {
            parti.push_back(Parte{{}, true});
        } else if (parti.empty() || parti.back().daRiempire) {
            parti.push_back(Parte{});
        }
        // The branches above make sure there is a part to add to, and that printed words never end
        // up in a blank's part.
        AggiungiParole(parti.back().testo, p.correzione);
    }
    // A piece of spaces alone leaves no words.
    std::erase_if(parti, [](const Parte& p) { return !p.daRiempire && p.testo.empty(); });
    return parti;
}

// The spaces around the sign are part of the text, since the pieces are joined with nothing
// between them.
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
        // Every relation other than the two above is written as equality.
        default:
            return " = ";
    }
}

}  // namespace schede
