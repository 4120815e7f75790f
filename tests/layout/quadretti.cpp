// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/layout/quadretti.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace schede::test {

namespace {

bool Segno(const std::string& t) { return t == "+" || t == "-"; }
bool Cifra(const std::string& t) { return t.size() == 1 && t[0] >= '0' && t[0] <= '9'; }
bool DaQuadretto(const std::string& t) { return Cifra(t) || Segno(t) || t == ","; }

// The column of squares a glyph stands in; a comma, on the line after its units digit,
// belongs to the units column.
int Colonna(const Glifo& g) {
    const double q = (g.x - kInizioGriglia) / kLatoQuadretto;
    return g.testo == "," ? static_cast<int>(std::lround(q)) - 1 : static_cast<int>(std::floor(q));
}

// The words of a text, whatever the spaces between them.
std::vector<std::string> Parole(const std::string& testo) {
    std::istringstream in(testo);
    std::vector<std::string> parole;
    for (std::string p; in >> p;) parole.push_back(p);
    return parole;
}

// A number as the squares show it: no thousands points, no bare comma.
std::string InColonna(std::string numero) {
    std::erase(numero, '.');
    if (numero.size() > 1 && numero.back() == ',') numero.pop_back();
    return numero;
}

std::string Testo(const std::vector<Glifo>& riga) {
    std::string t;
    for (const Glifo& g : riga) t += g.testo;
    return t;
}

// Empty when the digits of `riga` are one square apart, the comma on the line after its
// digit; `unita` receives the units digit's x.
std::string Passo(const std::vector<Glifo>& riga, double tolleranza, double& unita) {
    const Glifo* prima = nullptr;
    bool virgola = false;
    for (const Glifo& g : riga) {
        if (g.testo == ",") {
            if (prima == nullptr || virgola) return "comma without a digit before it";
            if (std::abs(g.x - prima->x - kLatoQuadretto / 2) > tolleranza)
                return "comma not on the grid line after its digit";
            unita = prima->x;
            virgola = true;
            continue;
        }
        if (prima != nullptr && std::abs(g.x - prima->x - kLatoQuadretto) > tolleranza) {
            return "digits of '" + Testo(riga) + "' not one square apart";
        }
        prima = &g;
    }
    if (prima == nullptr) return "a row without digits";
    if (!virgola) unita = prima->x;
    return {};
}

}  // namespace

std::vector<EsercizioLetto> Esercizi(const std::vector<Glifo>& glifi) {
    std::map<int, std::vector<Glifo>> perPagina;
    for (const Glifo& g : glifi) perPagina[g.pagina].push_back(g);

    std::vector<EsercizioLetto> esercizi;
    for (auto& [numeroPagina, suPagina] : perPagina) {
        // A name of its own: a lambda below takes it, which clang 14 does not allow of a binding.
        const auto pagina = numeroPagina;
        std::sort(suPagina.begin(), suPagina.end(),
                  [](const Glifo& a, const Glifo& b) { return a.y < b.y; });
        // Lines: words whose centres are less than half a square apart in height.
        std::vector<std::vector<Glifo>> linee;
        for (const Glifo& g : suPagina) {
            if (linee.empty() || g.y - linee.back().front().y > kLatoQuadretto / 2)
                linee.emplace_back();
            linee.back().push_back(g);
        }
        std::erase_if(linee, [](const std::vector<Glifo>& linea) {
            return !std::all_of(linea.begin(), linea.end(),
                                [](const Glifo& g) { return DaQuadretto(g.testo); });
        });
        // Blocks: lines one square apart.
        std::vector<std::vector<std::vector<Glifo>>> blocchi;
        for (std::size_t i = 0; i < linee.size(); ++i) {
            if (i == 0 || linee[i].front().y - linee[i - 1].front().y > kLatoQuadretto * 1.5)
                blocchi.emplace_back();
            blocchi.back().push_back(linee[i]);
        }
        for (const auto& blocco : blocchi) {
            std::map<int, bool> piene;
            for (const auto& linea : blocco)
                for (const Glifo& g : linea) piene[Colonna(g)] = true;
            // Runs of columns with something in them, each one exercise.
            int da = 0, a = -2;
            auto chiudi = [&] {
                if (a < da) return;
                EsercizioLetto e{pagina, {}};
                for (const auto& linea : blocco) {
                    std::vector<Glifo> riga;
                    for (const Glifo& g : linea)
                        if (Colonna(g) >= da && Colonna(g) <= a) riga.push_back(g);
                    std::sort(riga.begin(), riga.end(),
                              [](const Glifo& x, const Glifo& y) { return x.x < y.x; });
                    if (!riga.empty()) e.righe.push_back(std::move(riga));
                }
                esercizi.push_back(std::move(e));
            };
            for (const auto& [colonna, piena] : piene) {
                if (colonna != a + 1) {
                    chiudi();
                    da = colonna;
                }
                a = colonna;
            }
            chiudi();
        }
    }
    return esercizi;
}

double XUnita(const EsercizioLetto& letto) {
    double unita = 0;
    std::vector<Glifo> prima = letto.righe.front();
    std::erase_if(prima, [](const Glifo& g) { return Segno(g.testo); });
    Passo(prima, 1e9, unita);
    return unita;
}

std::string Confronta(const EsercizioLetto& letto, const Cella& cella, bool correzione,
                      double tolleranza) {
    const std::vector<std::string> parole = Parole(cella.correzione);
    const auto uguale = std::find(parole.begin(), parole.end(), "=");
    if (uguale == parole.end() || uguale + 2 != parole.end() || parole.size() < 5)
        return "not a sum or a difference: " + cella.correzione;
    std::vector<std::string> attese;
    for (auto p = parole.begin(); p < uguale; p += 2) attese.push_back(InColonna(*p));
    const std::string& segno = parole[1];
    const std::size_t operandi = attese.size();
    if (correzione) attese.push_back(InColonna(parole.back()));

    const std::string dove = " in '" + cella.correzione + "'";
    if (letto.righe.size() != attese.size())
        return std::to_string(letto.righe.size()) + " rows instead of " +
               std::to_string(attese.size()) + dove;
    double unita = 0, segnoX = 0, sinistra = 1e9;
    for (std::size_t r = 0; r < letto.righe.size(); ++r) {
        std::vector<Glifo> riga = letto.righe[r];
        if (r > 0 &&
            std::abs(riga.front().y - letto.righe[r - 1].front().y - kLatoQuadretto) > tolleranza)
            return "rows not one square apart" + dove;
        if (r + 1 == operandi) {
            if (riga.front().testo != segno) {
                return std::string("no sign '").append(segno).append("' first").append(dove);
            }
            segnoX = riga.front().x;
            riga.erase(riga.begin());
        }
        if (Testo(riga) != attese[r])
            return "row " + std::to_string(r) + " reads '" + Testo(riga) + "' instead of '" +
                   attese[r] + "'" + dove;
        double u = 0;
        if (const std::string errore = Passo(riga, tolleranza, u); !errore.empty())
            return errore + dove;
        if (r > 0 && std::abs(u - unita) > tolleranza) return "units not in one vertical" + dove;
        unita = u;
        if (r < operandi) sinistra = std::min(sinistra, riga.front().x);
    }
    if (std::abs(segnoX - (sinistra - kLatoQuadretto)) > tolleranza)
        return "sign not in the square left of the widest operand" + dove;
    return {};
}

}  // namespace schede::test
