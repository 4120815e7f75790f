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
constexpr int kTrattiMinimi = 4;   // the shortest blank, in underscores

// One part of an exercise as each side writes it. A blank's worksheet text is its
// underscores, chosen per column.
struct Pezzo {
    std::string scheda;
    std::string correzione;
    bool daRiempire = false;
};

std::vector<Pezzo> Pezzi(const Esercizio& esercizio) {
    std::vector<Pezzo> pezzi;
    for (Parte& parte : Parti(esercizio)) {
        std::string testo = ConSegniVeri(parte.testo);
        pezzi.push_back(
            Pezzo{parte.daRiempire ? std::string() : testo, std::move(testo), parte.daRiempire});
    }
    return pezzi;
}

struct Misurato {
    std::vector<Pezzo> pezzi;
    std::vector<double> larghezze;  // of the fixed texts (the wider side); blanks: the answer
};

struct Geometria {
    int colonne = 1;
    std::vector<double> x;    // where each column starts
    std::vector<int> tratti;  // underscores of each column's blanks
    double margine = kMargineLato;
};

class Misure {
  public:
    Misure(const MisuraTesto& misura, double punti)
        : m_misura(misura),
          m_punti(punti),
          m_spazio(misura.Larghezza(" ", punti)),
          m_tratto(misura.Larghezza("_", punti)) {}

    double Di(std::string_view testo) const { return m_misura.Larghezza(testo, m_punti); }
    double Spazio() const { return m_spazio; }
    double Tratto() const { return m_tratto; }

  private:
    const MisuraTesto& m_misura;
    double m_punti;
    double m_spazio;
    double m_tratto;
};

Misurato Misura(const Esercizio& e, const Misure& misure) {
    Misurato esercizio{Pezzi(e), {}};
    for (const Pezzo& pezzo : esercizio.pezzi) {
        esercizio.larghezze.push_back(
            std::max(misure.Di(pezzo.scheda), misure.Di(pezzo.correzione)));
    }
    return esercizio;
}

double Larghezza(const Misurato& esercizio, int tratti, const Misure& misure) {
    double larghezza = misure.Spazio() * static_cast<double>(esercizio.pezzi.size() - 1);
    for (std::size_t j = 0; j < esercizio.pezzi.size(); ++j) {
        larghezza +=
            esercizio.pezzi[j].daRiempire ? tratti * misure.Tratto() : esercizio.larghezze[j];
    }
    return larghezza;
}

// The grid of `colonne` columns: each column's blanks as wide as its widest answer, and the
// columns' widths. False if it does not fit the paper.
bool Prova(const std::vector<Misurato>& esercizi, int colonne, const Misure& misure,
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
    std::vector<double> larghezze(n, 0.0);
    double occupato = 0;
    const auto misura = [&](const std::vector<int>& tratti) {
        std::fill(larghezze.begin(), larghezze.end(), 0.0);
        for (std::size_t i = 0; i < esercizi.size(); ++i) {
            larghezze[i % n] =
                std::max(larghezze[i % n], Larghezza(esercizi[i], tratti[i % n], misure));
        }
        occupato = 0;
        for (double l : larghezze) occupato += l;
    };
    misura(geometria.tratti);
    const double spazi = static_cast<double>(n - 1);
    const double utile = kLarghezzaA4 - 2 * kMargineLato;
    if (occupato + spazi * kSpazioMinimo > kLarghezzaA4 - 2 * kMargineMinimo) return false;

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
            if (occupato + spazi * kSpazioMassimo > utile) {
                --tratti[c];
                misura(tratti);
                cresciuto = false;
                break;
            }
            cresciuto = true;
        }
    }
    geometria.tratti = tratti;

    double spazio = kSpazioMassimo;
    if (n > 1) spazio = std::clamp((utile - occupato) / spazi, kSpazioMinimo, kSpazioMassimo);
    const double totale = occupato + spazi * spazio;
    geometria.margine = totale <= utile ? kMargineLato : (kLarghezzaA4 - totale) / 2;
    geometria.x.assign(n, geometria.margine);
    for (std::size_t c = 1; c < n; ++c)
        geometria.x[c] = geometria.x[c - 1] + larghezze[c - 1] + spazio;
    return true;
}

Geometria Griglia(const std::vector<Misurato>& esercizi, int scelte, const Misure& misure) {
    Geometria geometria;
    for (int colonne = std::max(scelte, 1); colonne > 1; --colonne) {
        if (Prova(esercizi, colonne, misure, geometria)) return geometria;
    }
    Prova(esercizi, 1, misure, geometria);  // one column, however wide
    return geometria;
}

// Parts that follow one another with no gap are one run of text, up to a blank: the text after
// it starts a run of its own at its place, on the worksheet as on the correction (where the
// answer is narrower than its blank). A reader that places the words of a run by the font's
// widths, rounded to a thousandth of the size, would see those after many blanks drift.
void ScriviEsercizio(Pagine& pagine, int pagina, double x, double y, double punti,
                     const Misurato& esercizio, int tratti, Lato lato, const Misure& misure) {
    Scritta corsa{pagina, x, y, punti, {}, false};
    double penna = x;  // where the run's text ends
    const std::size_t quanti = esercizio.pezzi.size();
    for (std::size_t j = 0; j < quanti; ++j) {
        const Pezzo& pezzo = esercizio.pezzi[j];
        const std::string bianco(static_cast<std::size_t>(tratti), '_');
        const std::string& testo = lato == Lato::Correzione ? pezzo.correzione
                                   : pezzo.daRiempire       ? bianco
                                                            : pezzo.scheda;
        const double spazio = pezzo.daRiempire ? tratti * misure.Tratto() : esercizio.larghezze[j];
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
    const int punti = scelte.punti;
    const Misure misure(misura, punti);
    const double altezza = punti * kMmPerPunto;
    const double passo = kPasso * altezza;
    const double ultimaRiga = kAltezzaA4 - kMargineBasso - kDiscesa * altezza;

    Pagine pagine;
    const int n = static_cast<int>(schede.size());
    for (int k = 0; k < n; ++k) {
        const Scheda& scheda = schede[static_cast<std::size_t>(k)];
        std::vector<Misurato> esercizi;
        esercizi.reserve(scheda.esercizi.size());
        for (const Esercizio& e : scheda.esercizi) esercizi.push_back(Misura(e, misure));
        const Geometria geometria = Griglia(esercizi, scheda.colonne, misure);

        int pagina = pagine.quante++;
        const Apertura apertura{k + 1, n, lato == Lato::Correzione, scheda.messaggio,
                                geometria.margine};
        double y = ScriviIntestazione(pagine, pagina, apertura, punti) + (passo - altezza) / 2;
        const auto colonne = static_cast<std::size_t>(geometria.colonne);
        for (std::size_t i = 0; i < esercizi.size(); ++i) {
            const std::size_t c = i % colonne;
            if (c == 0 && i > 0) {
                y += passo;
                if (y > ultimaRiga) {
                    pagina = pagine.quante++;
                    y = kMargineAlto + altezza;
                }
            }
            ScriviEsercizio(pagine, pagina, geometria.x[c], y, punti, esercizi[i],
                            geometria.tratti[c], lato, misure);
        }
    }
    return pagine;
}

}  // namespace schede::pagine
