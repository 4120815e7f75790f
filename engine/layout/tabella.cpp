// SPDX-License-Identifier: GPL-3.0-or-later

// "in tabella": each sheet's exercises in a grid of aligned columns. The geometry is worked
// out from both texts at once, so that the worksheet and its correction come out as twins.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scrivi_esercizio.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/intestazione.h"
#include "engine/layout/segni.h"

namespace schede::pagine {

namespace {

constexpr double kMargineMinimo = 10.0;  // nothing nearer the paper's edge
// Between columns. A reader that rounds glyph widths down sees runs a hair shorter, so gaps a
// hair wider: the widest stays clear of 8 mm.
constexpr double kSpazioMinimo = 4.0;
constexpr double kSpazioMassimo = 7.5;
constexpr double kPasso = 2.0;     // exercise lines, in font heights: room to write by hand
constexpr double kDiscesa = 0.25;  // below the baseline, in font heights

// A fraction as the class's books set it, in font heights: the bar on the middle of the "="
// sign (of both fonts), numerator and denominator as far from it, the digits as tall as the
// fonts' (0,69 and 0,73 of a height). The numerator's baseline sits higher than the bar by
// more than an underscore's depth, so that a blank over the bar stays clear of it.
constexpr double kAsse = 0.32;
constexpr double kDistacco = 0.5;
constexpr double kCifra = 0.71;
constexpr double kSopraFrazione = kAsse + kDistacco;           // numerator's baseline
constexpr double kSottoFrazione = kDistacco + kCifra - kAsse;  // denominator's baseline
// A blank to write a numerator on stands higher still, so that a child reads it as a line to
// write on and the bar as another, not the two as one double rule.
constexpr double kAlzaBianco = 0.2;
// A digit's underline and a fraction's bar: just under the digits, as thick as the font's
// own underline.
constexpr double kSottolineato = 0.1;
constexpr double kSpessore = 0.06;

// One part of an exercise as each side writes it. A blank's worksheet text is its
// underscores, chosen per column.
struct Pezzo {
    std::string scheda;
    std::string correzione;
    bool daRiempire = false;
    std::string sotto{};  // not empty: the part is a numerator set over a bar and this
    // The digit underlined: where it starts in the text, and its bytes; none when 0 long.
    std::size_t cifra = 0;
    std::size_t lunghezzaCifra = 0;
};

Pezzo Fisso(std::string testo) { return Pezzo{testo, std::move(testo)}; }

// A stacked fraction: the numerator (a blank where it is to be written), the bar, the
// denominator; then " = " and the decimal, or the decimal and " = " before it.
std::vector<Pezzo> PezziDellaFrazione(const Esercizio& e) {
    const Termine& numeratore = e.termini.at(0);
    std::string sotto = ScriviNumero(e.termini.at(1).valore, e.termini.at(1).scrittura);
    Pezzo frazione{numeratore.daRiempire ? std::string()
                                         : ScriviNumero(numeratore.valore, numeratore.scrittura),
                   ScriviNumero(numeratore.valore, numeratore.scrittura), numeratore.daRiempire,
                   std::move(sotto)};
    const std::string decimale = ScriviNumero(e.risultato.valore, e.risultato.scrittura);
    if (numeratore.daRiempire) return {Fisso(decimale + " ="), std::move(frazione)};
    return {
        std::move(frazione), Fisso("="),
        Pezzo{e.risultato.daRiempire ? std::string() : decimale, decimale, e.risultato.daRiempire}};
}

// Where the digit of `posto` (1000 down to 0,001) stands in a number written with its
// comma and its dots: its byte, or npos when the number has no such digit.
std::size_t DoveLaCifra(std::string_view numero, Decimale posto) {
    const std::size_t virgola = std::min(numero.find(','), numero.size());
    if (posto.millesimi() >= 1000) {
        std::int64_t salti = 0;
        for (std::int64_t p = posto.millesimi(); p > 1000; p /= 10) ++salti;
        for (std::size_t i = virgola; i-- > 0;) {
            if (numero[i] < '0' || numero[i] > '9') continue;
            if (salti-- == 0) return i;
        }
        return std::string_view::npos;
    }
    std::int64_t salti = 0;
    for (std::int64_t p = posto.millesimi(); p < 100; p *= 10) ++salti;
    const std::size_t i = virgola + 1 + static_cast<std::size_t>(salti);
    return i < numero.size() ? i : std::string_view::npos;
}

std::vector<Pezzo> Pezzi(const Esercizio& esercizio) {
    if (esercizio.operazione == Operazione::Frazione) return PezziDellaFrazione(esercizio);
    std::vector<Pezzo> pezzi;
    for (Parte& parte : Parti(esercizio)) {
        std::string testo = ConSegniVeri(parte.testo);
        pezzi.push_back(
            Pezzo{parte.daRiempire ? std::string() : testo, std::move(testo), parte.daRiempire});
    }
    // The digit asked for underlined in the number that opens the exercise, on both sides.
    if (esercizio.operazione == Operazione::ValoreCifra && !pezzi.empty() &&
        !pezzi.front().daRiempire) {
        const Termine& numero = esercizio.termini.at(0);
        std::string scritto = ScriviNumero(numero.valore, numero.scrittura);
        scritto.erase(0, scritto.find_first_not_of(' '));  // the parts are trimmed
        const std::size_t dove = DoveLaCifra(scritto, esercizio.termini.at(1).posto);
        if (dove != std::string_view::npos) {
            pezzi.front().cifra = dove;
            pezzi.front().lunghezzaCifra = 1;
        }
    }
    return pezzi;
}

struct Misurato {
    std::vector<Pezzo> pezzi;
    std::vector<double> larghezze;  // of the fixed texts (the wider side); blanks: the answer
    // Where the exercise is aligned in its column: its "=", or its first blank when it has
    // none (a comparison). The part, and how far into that part's text.
    std::size_t pezzoAllineato = 0;
    double dentroIlPezzo = 0;
    bool frazione = false;  // stacked: its line needs room above and below
};

struct Geometria {
    int colonne = 1;
    std::vector<double> x;       // where each column starts
    std::vector<double> uguale;  // how far into each column its "=" signs stand
    bool allineata = true;       // false: each exercise starts at its column's x
    std::vector<int> tratti;     // underscores of each column's blanks
    double margine = kMargineLato;
};

class Misure {
  public:
    /// `largo`: how much wider than usual the gaps between columns are.
    Misure(const MisuraTesto& misura, double punti, double largo = 1.0)
        : m_misura(misura),
          m_punti(punti),
          m_spazioMinimo(kSpazioMinimo * largo),
          m_spazioMassimo(kSpazioMassimo * largo),
          m_spazio(misura.Larghezza(" ", punti)),
          m_tratto(misura.Larghezza("_", punti)) {}

    double Di(std::string_view testo) const { return m_misura.Larghezza(testo, m_punti); }
    double Spazio() const { return m_spazio; }
    double Tratto() const { return m_tratto; }
    double SpazioMinimo() const { return m_spazioMinimo; }
    double SpazioMassimo() const { return m_spazioMassimo; }

  private:
    const MisuraTesto& m_misura;
    double m_punti;
    double m_spazioMinimo;
    double m_spazioMassimo;
    double m_spazio;
    double m_tratto;
};

Misurato Misura(const Esercizio& e, const Misure& misure) {
    Misurato esercizio{Pezzi(e), {}};
    for (const Pezzo& pezzo : esercizio.pezzi) {
        esercizio.larghezze.push_back(
            std::max(misure.Di(pezzo.scheda), misure.Di(pezzo.correzione)));
        // A blank's width is its answer's, which sizes the column's blanks; the
        // denominator widens the part in Largo.
        if (!pezzo.sotto.empty() && !pezzo.daRiempire)
            esercizio.larghezze.back() =
                std::max(esercizio.larghezze.back(), misure.Di(pezzo.sotto));
        esercizio.frazione = esercizio.frazione || !pezzo.sotto.empty();
    }
    const auto& pezzi = esercizio.pezzi;
    std::size_t primoBianco = pezzi.size();
    for (std::size_t j = 0; j < pezzi.size(); ++j) {
        if (pezzi[j].daRiempire) {
            if (primoBianco == pezzi.size()) primoBianco = j;
            continue;
        }
        const std::size_t dove = pezzi[j].scheda.find('=');
        if (dove != std::string::npos) {
            esercizio.pezzoAllineato = j;
            esercizio.dentroIlPezzo = misure.Di(std::string_view(pezzi[j].scheda).substr(0, dove));
            return esercizio;
        }
    }
    if (primoBianco < pezzi.size()) esercizio.pezzoAllineato = primoBianco;
    return esercizio;
}

// How wide part `j` of the exercise is when its blanks are `tratti` underscores long.
double Largo(const Misurato& esercizio, std::size_t j, int tratti, const Misure& misure) {
    const Pezzo& pezzo = esercizio.pezzi[j];
    if (!pezzo.daRiempire) return esercizio.larghezze[j];
    const double bianco = tratti * misure.Tratto();
    return pezzo.sotto.empty() ? bianco : std::max(bianco, misure.Di(pezzo.sotto));
}

// How far the exercise's "=" stands from its start, and how wide the whole is, its blanks
// `tratti` underscores long.
struct Estensione {
    double uguale = 0;
    double larghezza = 0;
};

Estensione Estendi(const Misurato& esercizio, int tratti, const Misure& misure) {
    Estensione estensione;
    for (std::size_t j = 0; j < esercizio.pezzi.size(); ++j) {
        if (j == esercizio.pezzoAllineato)
            estensione.uguale = estensione.larghezza + esercizio.dentroIlPezzo;
        if (j > 0) estensione.larghezza += misure.Spazio();
        if (j == esercizio.pezzoAllineato && j > 0) estensione.uguale += misure.Spazio();
        estensione.larghezza += Largo(esercizio, j, tratti, misure);
    }
    return estensione;
}

// The grid of `colonne` columns: each column's blanks as wide as its widest answer, and the
// columns' widths. False if it does not fit the paper.
bool Prova(const std::vector<Misurato>& esercizi, int colonne, bool allinea, const Misure& misure,
           Geometria& geometria) {
    const auto n = static_cast<std::size_t>(colonne);
    std::vector<double> risposta(n, 0.0);
    for (std::size_t i = 0; i < esercizi.size(); ++i) {
        const Misurato& esercizio = esercizi[i];
        for (std::size_t j = 0; j < esercizio.pezzi.size(); ++j) {
            if (esercizio.pezzi[j].daRiempire)
                risposta[i % n] = std::max(risposta[i % n], esercizio.larghezze[j]);
        }
    }
    geometria.colonne = colonne;
    geometria.tratti.assign(n, 0);
    for (std::size_t c = 0; c < n; ++c) {
        geometria.tratti[c] =
            std::max(kTrattiMinimi, static_cast<int>(std::ceil(risposta[c] / misure.Tratto())) + 1);
    }
    // Each column right-aligned on its "=": as wide as its widest part before the sign and
    // its widest part from the sign on.
    std::vector<double> larghezze(n, 0.0);
    std::vector<double> prima(n, 0.0);
    std::vector<double> dopo(n, 0.0);
    double occupato = 0;
    const auto misura = [&](const std::vector<int>& tratti) {
        std::fill(prima.begin(), prima.end(), 0.0);
        std::fill(dopo.begin(), dopo.end(), 0.0);
        std::fill(larghezze.begin(), larghezze.end(), 0.0);
        for (std::size_t i = 0; i < esercizi.size(); ++i) {
            const Estensione e = Estendi(esercizi[i], tratti[i % n], misure);
            if (!allinea) larghezze[i % n] = std::max(larghezze[i % n], e.larghezza);
            prima[i % n] = std::max(prima[i % n], e.uguale);
            dopo[i % n] = std::max(dopo[i % n], e.larghezza - e.uguale);
        }
        occupato = 0;
        for (std::size_t c = 0; c < n; ++c) {
            if (allinea) larghezze[c] = prima[c] + dopo[c];
            occupato += larghezze[c];
        }
    };
    misura(geometria.tratti);
    const double spazi = static_cast<double>(n - 1);
    const double utile = kLarghezzaA4 - 2 * kMargineLato;
    if (occupato + spazi * misure.SpazioMinimo() > kLarghezzaA4 - 2 * kMargineMinimo) return false;

    // A child writes larger than print: where the line has room, blanks grow up to half as
    // wide again as their answers, an underscore per column at a time, as long as the widest
    // gaps still fit. A sign's blank keeps its few underscores.
    std::vector<int> massimo(n);
    for (std::size_t c = 0; c < n; ++c) {
        massimo[c] = std::max(geometria.tratti[c],
                              static_cast<int>(std::ceil(1.5 * risposta[c] / misure.Tratto())) + 1);
    }
    std::vector<int> tratti = geometria.tratti;
    for (bool cresciuto = true; cresciuto;) {
        cresciuto = false;
        for (std::size_t c = 0; c < n; ++c) {
            if (tratti[c] >= massimo[c]) continue;
            ++tratti[c];
            misura(tratti);
            if (occupato + spazi * misure.SpazioMassimo() > utile) {
                --tratti[c];
                misura(tratti);
                cresciuto = false;
                break;
            }
            cresciuto = true;
        }
    }
    geometria.tratti = tratti;

    double spazio = misure.SpazioMassimo();
    if (n > 1)
        spazio =
            std::clamp((utile - occupato) / spazi, misure.SpazioMinimo(), misure.SpazioMassimo());
    const double totale = occupato + spazi * spazio;
    geometria.margine = totale <= utile ? kMargineLato : (kLarghezzaA4 - totale) / 2;
    geometria.allineata = allinea;
    geometria.uguale = prima;
    geometria.x.assign(n, geometria.margine);
    for (std::size_t c = 1; c < n; ++c)
        geometria.x[c] = geometria.x[c - 1] + larghezze[c - 1] + spazio;
    return true;
}

Geometria Griglia(const std::vector<Misurato>& esercizi, int scelte, const Misure& misure) {
    Geometria geometria;
    // Aligned on the "=" where the line has room for it; where it has not, the exercises as
    // many to a row as before, each from its column's start, rather than one fewer.
    for (int colonne = std::max(scelte, 1); colonne > 1; --colonne) {
        if (Prova(esercizi, colonne, true, misure, geometria)) return geometria;
        if (Prova(esercizi, colonne, false, misure, geometria)) return geometria;
    }
    Prova(esercizi, 1, true, misure, geometria);  // one column, however wide
    return geometria;
}

// Parts that follow one another with no gap are one run of text, up to a blank: the text after
// it starts a run of its own at its place, on the worksheet as on the correction (where the
// answer is narrower than its blank). A reader that places the words of a run by the font's
// widths, rounded to a thousandth of the size, would see those after many blanks drift.
void ScriviEsercizio(Pagine& pagine, int pagina, double x, double y, double punti,
                     const Misurato& esercizio, int tratti, Lato lato, const Misure& misure) {
    const double altezza = punti * kMmPerPunto;
    Scritta corsa{pagina, x, y, punti, {}, false};
    double penna = x;  // where the run's text ends
    const std::size_t quanti = esercizio.pezzi.size();
    for (std::size_t j = 0; j < quanti; ++j) {
        const Pezzo& pezzo = esercizio.pezzi[j];
        const std::string bianco(static_cast<std::size_t>(tratti), '_');
        const std::string& testo = lato == Lato::Correzione ? pezzo.correzione
                                   : pezzo.daRiempire       ? bianco
                                                            : pezzo.scheda;
        const double spazio = Largo(esercizio, j, tratti, misure);
        if (!pezzo.sotto.empty()) {
            // Numerator and denominator centred over each other on the part's middle, the
            // bar as wide as the wider, on the "=" sign's middle.
            if (!corsa.testo.empty()) pagine.scritte.push_back(std::move(corsa));
            corsa = Scritta{pagina, x, y, punti, {}, false};
            const double centro = x + spazio / 2;
            const double sopra = misure.Di(testo);
            const double sotto = misure.Di(pezzo.sotto);
            const double alzato = lato == Lato::Scheda && pezzo.daRiempire ? kAlzaBianco : 0;
            pagine.scritte.push_back(Scritta{
                pagina, centro - sopra / 2, y - (kSopraFrazione + alzato) * altezza, punti, testo});
            pagine.scritte.push_back(Scritta{pagina, centro - sotto / 2,
                                             y + kSottoFrazione * altezza, punti, pezzo.sotto});
            const double barra = std::max(sopra, sotto) / 2;
            const double asse = y - kAsse * altezza;
            pagine.linee.push_back(
                Linea{pagina, centro - barra, asse, centro + barra, asse, kSpessore * altezza});
            penna = -1;
            x += spazio + misure.Spazio();
            continue;
        }
        if (pezzo.lunghezzaCifra > 0) {
            const std::string_view scritto(testo);
            const double da = x + misure.Di(scritto.substr(0, pezzo.cifra));
            const double a = da + misure.Di(scritto.substr(pezzo.cifra, pezzo.lunghezzaCifra));
            const double riga = y + kSottolineato * altezza;
            pagine.linee.push_back(Linea{pagina, da, riga, a, riga, kSpessore * altezza});
        }
        if (std::abs(x - penna) > 1e-9) {
            if (!corsa.testo.empty()) pagine.scritte.push_back(corsa);
            corsa = Scritta{pagina, x, y, punti, {}, false};
        }
        corsa.testo += testo;
        penna = pezzo.daRiempire ? -1 : x + misure.Di(testo);
        if (j + 1 < quanti) {
            corsa.testo += ' ';  // a real space, so that the text reads back whole
            penna += misure.Spazio();
        }
        x += spazio + misure.Spazio();
    }
    if (!corsa.testo.empty()) pagine.scritte.push_back(std::move(corsa));
}

}  // namespace

Pagine ImpaginaTabella(std::span<const Scheda> schede, Lato lato, const SceltePagina& scelte,
                       const MisuraTesto& misura) {
    const bool leggibile = scelte.altaLeggibilita;
    const int punti = leggibile ? std::max(scelte.punti, kPuntiAltaLeggibilita) : scelte.punti;
    // Half as wide again between columns, for an eye that needs room.
    const Misure misure(misura, punti, leggibile ? 1.5 : 1.0);
    const double altezza = punti * kMmPerPunto;
    const double passo = kPasso * altezza;
    const double ultimaRiga = kAltezzaA4 - kMargineBasso - kDiscesa * altezza;

    Pagine pagine;
    if (leggibile) pagine.carattere = kAltaLeggibilita;
    const int n = static_cast<int>(schede.size());
    for (int k = 0; k < n; ++k) {
        const Scheda& scheda = schede[static_cast<std::size_t>(k)];
        std::vector<Misurato> esercizi;
        esercizi.reserve(scheda.esercizi.size());
        for (const Esercizio& e : scheda.esercizi) esercizi.push_back(Misura(e, misure));
        const int chieste =
            leggibile ? std::min(scheda.colonne, kColonneAltaLeggibilita) : scheda.colonne;
        const Geometria geometria = Griglia(esercizi, chieste, misure);
        if (geometria.colonne < scheda.colonne) Entrano(pagine, geometria.colonne);

        const int primaPagina = pagine.quante;
        int pagina = pagine.quante++;
        const Apertura apertura{k + 1, n, lato == Lato::Correzione, scheda.messaggio,
                                geometria.margine};
        std::vector<std::size_t> seguiti;
        const auto colonne = static_cast<std::size_t>(geometria.colonne);
        // A line with a stacked fraction is taller: its numerators above the line, its
        // denominators below, the room between lines kept. One line for all its columns.
        std::vector<bool> alta((esercizi.size() + colonne - 1) / colonne, false);
        for (std::size_t i = 0; i < esercizi.size(); ++i)
            if (esercizi[i].frazione) alta[i / colonne] = true;
        const auto sopra = [&](std::size_t r) { return alta[r] ? kSopraFrazione * altezza : 0; };
        const auto sotto = [&](std::size_t r) {
            return alta[r] ? (kSottoFrazione - kDiscesa) * altezza : 0;
        };
        double y =
            ScriviIntestazione(pagine, pagina, apertura, punti) + (passo - altezza) / 2 + sopra(0);
        for (std::size_t i = 0; i < esercizi.size(); ++i) {
            const std::size_t c = i % colonne;
            const std::size_t r = i / colonne;
            if (c == 0 && i > 0) {
                y += passo + sotto(r - 1) + sopra(r);
                if (y + (alta[r] ? kSottoFrazione * altezza : 0) > ultimaRiga) {
                    pagina = pagine.quante++;
                    y = ScriviSeguito(pagine, pagina, apertura, pagina - primaPagina + 1, punti,
                                      seguiti) +
                        (passo - altezza) / 2 + sopra(r);
                }
            }
            const double uguale = geometria.allineata
                                      ? Estendi(esercizi[i], geometria.tratti[c], misure).uguale
                                      : geometria.uguale[c];
            ScriviEsercizio(pagine, pagina, geometria.x[c] + geometria.uguale[c] - uguale, y, punti,
                            esercizi[i], geometria.tratti[c], lato, misure);
        }
        ChiudiSeguiti(pagine, seguiti, pagina - primaPagina + 1);
    }
    return pagine;
}

}  // namespace schede::pagine
