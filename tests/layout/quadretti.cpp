// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/layout/quadretti.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "tests/support/testo_scheda.h"

namespace schede::test {

namespace {

// Rebuilds column exercises from loose glyphs and checks them against the cells they were made
// from. Esercizi groups the glyphs of a page into lines, lines into blocks, and blocks into runs
// of columns, giving one exercise for each run. Confronta then derives the expected rows, signs
// and names from the cell's correction and returns the first difference as text, or an empty
// string. Both rely on the same Regole, so the values used for reading must also be used for
// checking.
bool Segno(const std::string& t) { return t == "+" || t == "-" || t == kMeno || t == "="; }
bool Cifra(const std::string& t) { return t.size() == 1 && t[0] >= '0' && t[0] <= '9'; }
bool DaQuadretto(const std::string& t) { return Cifra(t) || Segno(t) || t == ","; }

// The places' names an Italian class writes over the columns, from the hundreds of thousands
// to the thousandths.
constexpr const char* kNomiPosti[] = {"hk", "dak", "k", "h", "da", "u", "d", "c", "m"};
// Index of "u" in kNomiPosti, from which places are counted: offset -2 is "h" and offset 3 is "m".
constexpr int kPostoUnita = 5;

bool Nome(const std::string& t) {
    return std::find(std::begin(kNomiPosti), std::end(kNomiPosti), t) != std::end(kNomiPosti);
}

// The column of squares a glyph stands in; a comma, on the line after its units digit,
// belongs to the units column.
int Colonna(const Glifo& g, double lato) {
    // With squares of 5 mm, a digit centred at x = 32.5 gives q = 3.5 and column 3. The comma
    // after it, at x = 35, gives q = 4 and also column 3. The comma is rounded rather than floored
    // because its centre lies on a grid line and may fall slightly to either side.
    const double q = (g.x - kInizioGriglia) / lato;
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

// "12,05" gives 5 - 2 - 1 = 2; a number with a bare final comma gives 0.
int Decimali(const std::string& numero) {
    const std::size_t virgola = numero.find(',');
    return virgola == std::string::npos ? 0 : static_cast<int>(numero.size() - virgola - 1);
}

// Without a comma find returns npos, and the minimum turns that into the whole length: "120" gives
// 3, "12,05" gives 2.
int Intere(const std::string& numero) {
    return static_cast<int>(std::min(numero.find(','), numero.size()));
}

std::string Testo(const std::vector<Glifo>& riga) {
    std::string t;
    for (const Glifo& g : riga) t += g.testo;
    return t;
}

// Empty when the digits of `riga` are one square apart, the comma on the line after its
// digit; `unita` receives the units digit's x.
std::string Passo(const std::vector<Glifo>& riga, double lato, double tolleranza, double& unita) {
    // The last digit seen. A comma leaves it alone, so the digit after a comma is still measured
    // one full square from the digit before it: 32.5, comma at 35, next digit at 37.5.
    const Glifo* prima = nullptr;
    bool virgola = false;
    for (const Glifo& g : riga) {
        if (g.testo == ",") {
            if (prima == nullptr || virgola) return "comma without a digit before it";
            if (std::abs(g.x - prima->x - lato / 2) > tolleranza)
                return "comma not on the grid line after its digit";
            unita = prima->x;
            virgola = true;
            continue;
        }
        if (prima != nullptr && std::abs(g.x - prima->x - lato) > tolleranza) {
            return "digits of '" + Testo(riga) + "' not one square apart";
        }
        prima = &g;
    }
    if (prima == nullptr) return "a row without digits";
    // In a whole number the last digit is the units digit; otherwise the comma has already fixed
    // it.
    if (!virgola) unita = prima->x;
    return {};
}

// How far `x` is from the nearest multiple of `lato` past `spostamento` squares.
double FuoriGriglia(double x, double lato, double spostamento) {
    // With 5 mm squares and a shift of 0.5, x = 33 gives q = 3.1, which is 0.1 squares or 0.5 mm
    // off.
    const double q = (x - kInizioGriglia) / lato - spostamento;
    return std::abs(q - std::round(q)) * lato;
}

using Linea = std::vector<Glifo>;

}  // namespace

std::vector<EsercizioLetto> Esercizi(const std::vector<Glifo>& glifi, const Regole& regole) {
    const double lato = regole.lato;
    // The ordered map is what makes the exercises come out page after page.
    std::map<int, std::vector<Glifo>> perPagina;
    for (const Glifo& g : glifi) perPagina[g.pagina].push_back(g);

    std::vector<EsercizioLetto> esercizi;
    for (auto& [pagina, suPagina] : perPagina) {
        std::sort(suPagina.begin(), suPagina.end(),
                  [](const Glifo& a, const Glifo& b) { return a.y < b.y; });
        // Lines: words whose centres are less than half a square apart in height.
        std::vector<Linea> linee;
        for (const Glifo& g : suPagina) {
            // The height is compared with the line's first glyph, not its latest, so small
            // differences cannot add up and pull two rows into one line.
            if (linee.empty() || g.y - linee.back().front().y > lato / 2) linee.emplace_back();
            linee.back().push_back(g);
        }
        const auto tutte = [](const Linea& l, auto&& vale) {
            return std::all_of(l.begin(), l.end(), [&](const Glifo& g) { return vale(g.testo); });
        };
        std::vector<Linea> cifre, nomi;
        for (Linea& l : linee) {
            // This test comes first, so a line of commas alone counts as digits, not as names. A
            // line that passes neither test is dropped.
            if (tutte(l, DaQuadretto)) {
                cifre.push_back(std::move(l));
            } else if (tutte(l, [](const std::string& t) { return Nome(t) || t == ","; })) {
                nomi.push_back(std::move(l));
            }
        }
        // Blocks: lines one square apart.
        std::vector<std::vector<Linea>> blocchi;
        for (std::size_t i = 0; i < cifre.size(); ++i) {
            if (i == 0 || cifre[i].front().y - cifre[i - 1].front().y > lato * 1.5)
                blocchi.emplace_back();
            // The line is copied, not moved, because cifre is searched again below for the nearest
            // word above each exercise.
            blocchi.back().push_back(cifre[i]);
        }
        for (const auto& blocco : blocchi) {
            // The columns with something in them, and whether signs alone.
            std::map<int, bool> soloSegni;
            for (const auto& linea : blocco) {
                for (const Glifo& g : linea) {
                    // A column met for the first time starts as signs alone, and a single digit or
                    // comma in any row of the block clears that for good.
                    auto [dove, nuovo] = soloSegni.try_emplace(Colonna(g, lato), true);
                    dove->second = dove->second && Segno(g.testo);
                }
            }
            // Runs of columns, each one exercise; a run of signs alone is its neighbour's.
            std::vector<std::pair<int, int>> tratti;
            std::vector<bool> segni;
            for (const auto& [colonna, solo] : soloSegni) {
                // An empty column ends a run. The map yields columns in ascending order, so
                // comparing with the last run is enough, and segni stays parallel to tratti.
                if (tratti.empty() || colonna != tratti.back().second + 1) {
                    tratti.emplace_back(colonna, colonna);
                    segni.push_back(solo);
                } else {
                    tratti.back().second = colonna;
                    segni.back() = segni.back() && solo;
                }
            }
            std::vector<std::pair<int, int>> uniti;
            for (std::size_t t = 0; t < tratti.size(); ++t) {
                // A sign column separated by an empty square forms its own run. With signs on the
                // right, digits in columns 2 to 4 and a sign in column 6 become one run from 2 to
                // 6; with signs on the left the next run is stretched back instead. A run of signs
                // with no neighbour on that side is kept as it is.
                if (segni[t] && regole.segniADestra && !uniti.empty()) {
                    uniti.back().second = tratti[t].second;
                } else if (segni[t] && !regole.segniADestra && t + 1 < tratti.size()) {
                    tratti[t + 1].first = tratti[t].first;
                } else {
                    uniti.push_back(tratti[t]);
                }
            }
            for (const auto& [da, a] : uniti) {
                const auto dentro = [&, da = da, a = a](const Glifo& g) {
                    return Colonna(g, lato) >= da && Colonna(g, lato) <= a;
                };
                EsercizioLetto e{pagina, {}, {}, {}};
                for (const auto& linea : blocco) {
                    std::vector<Glifo> riga;
                    for (const Glifo& g : linea)
                        if (dentro(g)) riga.push_back(g);
                    std::sort(riga.begin(), riga.end(),
                              [](const Glifo& x, const Glifo& y) { return x.x < y.x; });
                    // A block can hold exercises of different heights side by side, so a row with
                    // nothing in these columns is skipped.
                    if (!riga.empty()) e.righe.push_back(std::move(riga));
                }
                if (e.righe.empty()) continue;
                const double alto = e.righe.front().front().y;
                // The names stand one square above the first row, or two when a row for carries
                // lies between them.
                const double suNomi = alto - lato * (regole.riporti ? 2 : 1);
                const Linea* propri = nullptr;
                for (const Linea& l : nomi) {
                    if (std::abs(l.front().y - suNomi) < lato / 2) propri = &l;
                }
                if (propri != nullptr) {
                    for (const Glifo& g : *propri)
                        if (dentro(g)) e.nomi.push_back(g);
                    std::sort(e.nomi.begin(), e.nomi.end(),
                              [](const Glifo& x, const Glifo& y) { return x.x < y.x; });
                }
                // The nearest word above over its columns, its own names aside.
                for (const std::vector<Linea>* gruppo : {&cifre, &nomi}) {
                    for (const Linea& l : *gruppo) {
                        // The pointer comparison works because the loop visits the elements of
                        // nomi themselves. The height condition leaves out the exercise's own rows
                        // and whatever is level with or below its first one.
                        if (&l == propri || l.front().y > alto - lato / 2) continue;
                        if (!std::any_of(l.begin(), l.end(), dentro)) continue;
                        const double d = alto - l.front().y;
                        if (!e.sopra || d < *e.sopra) e.sopra = d;
                    }
                }
                esercizi.push_back(std::move(e));
            }
        }
    }
    return esercizi;
}

// Reads the units digit of the first row once its signs are removed. The letto passed in must have
// at least one row, as front() is called unchecked. The huge tolerance keeps Passo from stopping
// at uneven spacing before it has set unita; its message is ignored.
double XUnita(const EsercizioLetto& letto, const Regole& regole) {
    double unita = 0;
    std::vector<Glifo> prima = letto.righe.front();
    std::erase_if(prima, [](const Glifo& g) { return Segno(g.testo); });
    Passo(prima, regole.lato, 1e9, unita);
    return unita;
}

std::string Confronta(const EsercizioLetto& letto, const Cella& cella, bool correzione,
                      const Regole& regole, double tolleranza) {
    const double lato = regole.lato;
    const std::vector<std::string> parole = Parole(cella.correzione);
    const auto uguale = std::find(parole.begin(), parole.end(), "=");
    // The cell must read as at least two operands, then "=" and one result as the last two words.
    // The first condition also keeps uguale + 2 from being formed when there is no "=".
    if (uguale == parole.end() || uguale + 2 != parole.end() || parole.size() < 5)
        return "not a sum or a difference: " + cella.correzione;
    std::vector<std::string> attese;
    // Steps over the signs between operands; the first sign alone decides between sum and
    // difference for the whole cell.
    for (auto p = parole.begin(); p < uguale; p += 2) attese.push_back(InColonna(*p));
    const bool somma = parole[1] == "+";
    const std::string segno = somma ? "+" : kMeno;
    const std::size_t operandi = attese.size();
    attese.push_back(InColonna(parole.back()));
    int decimali = 0, intere = 0;
    for (std::size_t i = 0; i < attese.size(); ++i) {
        decimali = std::max(decimali, Decimali(attese[i]));
        // The result counts for the decimals but not for the whole digits. In "9,5 + 0,75 = 10,25"
        // decimali is 2 and intere is 1, though the result has two whole digits.
        if (i < operandi) intere = std::max(intere, Intere(attese[i]));
    }
    if (correzione && regole.pareggia) {
        for (std::string& n : attese) {
            // With two decimals wanted, "9,5" becomes "9,50" and "3" first gains its comma, then
            // becomes "3,00".
            if (Decimali(n) < decimali && n.find(',') == std::string::npos) n += ',';
            n.append(static_cast<std::size_t>(decimali - Decimali(n)), '0');
        }
    }
    // Dropped only after the widths are known, so the expected sign column is the same on the
    // worksheet and on the correction.
    if (!correzione) attese.pop_back();

    const std::string dove = " in '" + cella.correzione + "'";
    // Equal counts are also what keeps attese[r] in range in the loop below.
    if (letto.righe.size() != attese.size())
        return std::to_string(letto.righe.size()) + " rows instead of " +
               std::to_string(attese.size()) + dove;
    double unita = 0;
    std::vector<double> segni;
    std::vector<Decimale> valori;
    for (std::size_t r = 0; r < letto.righe.size(); ++r) {
        std::vector<Glifo> riga = letto.righe[r];
        if (r > 0 && std::abs(riga.front().y - letto.righe[r - 1].front().y - lato) > tolleranza)
            return "rows not one square apart" + dove;
        // On the right each operand row ends with a sign, the last one with "=". On the left only
        // the last operand row carries a sign. Either way it is taken off the copied row, so that
        // the text and spacing checks see the number alone.
        if (regole.segniADestra && r < operandi) {
            const std::string atteso = r + 1 < operandi ? segno : "=";
            if (riga.back().testo != atteso)
                return std::string("no '").append(atteso).append("' last").append(dove);
            segni.push_back(riga.back().x);
            riga.pop_back();
        } else if (!regole.segniADestra && r + 1 == operandi) {
            if (riga.front().testo != segno)
                return std::string("no sign '").append(segno).append("' first").append(dove);
            segni.push_back(riga.front().x);
            riga.erase(riga.begin());
        }
        if (Testo(riga) != attese[r])
            return "row " + std::to_string(r) + " reads '" + Testo(riga) + "' instead of '" +
                   attese[r] + "'" + dove;
        double u = 0;
        if (const std::string errore = Passo(riga, lato, tolleranza, u); !errore.empty())
            return errore + dove;
        if (r > 0 && std::abs(u - unita) > tolleranza) return "units not in one vertical" + dove;
        unita = u;
        for (const Glifo& g : riga) {
            // Commas belong on a grid line, digits in the middle of a square, hence the shift of 0
            // or 0.5.
            if (FuoriGriglia(g.x, lato, g.testo == "," ? 0.0 : 0.5) > tolleranza)
                return "'" + g.testo + "' off its square" + dove;
        }
        valori.push_back(LeggiNumero(Testo(riga)));
    }
    // The sums as they read.
    if (correzione) {
        // The rows already match the cell's text, so this checks the arithmetic of the cell
        // itself. It needs the result row, which is there only for a correction.
        Decimale atteso = valori.front();
        for (std::size_t i = 1; i < operandi; ++i)
            atteso = somma ? atteso + valori[i] : atteso - valori[i];
        if (atteso != valori.back()) return "the result read is not exact" + dove;
    }
    // The signs: in the column one empty square after the last digit, or left of the digits
    // with room for a longer sum.
    const double segnoX = regole.segniADestra
                              ? unita + (decimali + 2) * lato
                              : unita - (intere - 1) * lato - (somma ? 2 : 1) * lato;
    for (const double x : segni) {
        if (std::abs(x - segnoX) > tolleranza)
            return std::string(regole.segniADestra
                                   ? "sign not one empty square right of the last digit"
                                   : "sign not left of the digits") +
                   dove;
    }
    // The places' names over the operands' squares.
    std::vector<std::string> nomi;
    if (regole.nomi) {
        // Three whole digits and one decimal run k from -2 to 1 and give "h da u , d". Seven whole
        // digits would start at index -1, which the check below turns into a message.
        for (int k = 1 - intere; k <= decimali; ++k) {
            if (kPostoUnita + k < 0) return "more whole digits than places with a name" + dove;
            nomi.emplace_back(kNomiPosti[kPostoUnita + k]);
            if (k == 0 && decimali > 0) nomi.emplace_back(",");
        }
    }
    std::string letti;
    for (const Glifo& g : letto.nomi) letti += g.testo + " ";
    std::string previsti;
    for (const std::string& n : nomi) previsti += n + " ";
    // Without names in the rules previsti is empty, so names found over the exercise are reported
    // too.
    if (letti != previsti) return "names '" + letti + "' instead of '" + previsti + "'" + dove;
    const double suNomi = letto.righe.front().front().y - lato * (regole.riporti ? 2 : 1);
    int posto = 1 - intere;
    for (const Glifo& g : letto.nomi) {
        // The comma takes no place of its own, so posto advances only on names. The order of the
        // names was settled by the comparison above, which lets a simple counter find each square.
        const double x = g.testo == "," ? unita + lato / 2 : unita + (posto++) * lato;
        if (std::abs(g.x - x) > lato / 4 || std::abs(g.y - suNomi) > lato / 4)
            return "name '" + g.testo + "' not over its square" + dove;
    }
    // Above the first operand: the carries' row, the names, and one more empty row at least.
    const double libere = lato * (2 + (regole.riporti ? 1 : 0) + (regole.nomi ? 1 : 0));
    if (letto.sopra && *letto.sopra < libere - tolleranza)
        return "only " + std::to_string(*letto.sopra / lato) + " squares above" + dove;
    return {};
}

}  // namespace schede::test
