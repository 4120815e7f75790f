// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/multiplications_divisions/lettura_colonna.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

#include "tests/multiplications_divisions/oracolo.h"
#include "tests/support/testo_scheda.h"

namespace schede::test {

namespace {

// Reads the glyphs of a printed sheet back onto its squared grid and checks them against the
// exercises found in the text. SulleCaselle turns positions into rows and columns for each page,
// and Inizi finds where the blocks of exercises start. The two reading functions then work out
// what should stand in each place and have Lettore take those characters off the grid. The
// exercises must come in the text's order: page by page, block by block, left to right. The first
// fault is kept in the Lettura, and glyphs left over at the end are a fault too.
constexpr std::string_view kSulleCaselle = "0123456789,x:=-";
constexpr double kStessaRiga = 2.0;  // mm: a comma's box sits a little off its digits'

// One page's glyphs on their squares; a glyph is taken off when an exercise accounts for it.
struct Quadro {
    int pagina = 0;
    // Taking the last glyph off a row leaves an empty map behind, so a row's key being present
    // does not mean that the row still holds something.
    std::map<int, std::map<int, char>> righe;  // row, column, character
    // Kept apart from the characters because a comma sits on the line between two squares and
    // takes up no square of its own.
    std::set<std::pair<int, int>> virgole;     // row, the column the comma follows
    double yPrima = 0;                         // the centre of row 0
    double lato = 5;                           // a square's side, mm
};

// The page is counted from 1 in messages, rows and squares from 0.
std::string Dove(const Quadro& q, int riga, int colonna) {
    return "page " + std::to_string(q.pagina + 1) + " row " + std::to_string(riga) + " square " +
           std::to_string(colonna);
}

// Returns an empty string when the glyphs fit the grid, otherwise the first misfit; quadri is then
// only partly filled and should not be read.
std::string SulleCaselle(const std::vector<Glifo>& glifi, double lato, double tolleranza,
                         std::vector<Quadro>& quadri) {
    int pagine = 0;
    for (const Glifo& g : glifi) pagine = std::max(pagine, g.pagina + 1);
    quadri.assign(static_cast<std::size_t>(pagine), {});
    for (int p = 0; p < pagine; ++p) {
        Quadro& q = quadri[static_cast<std::size_t>(p)];
        q.pagina = p;
        q.lato = lato;
        std::vector<const Glifo*> suPagina;
        for (const Glifo& g : glifi)
            if (g.pagina == p) suPagina.push_back(&g);
        // Sorting by height makes a line of text a contiguous run, which the grouping below relies
        // on.
        std::stable_sort(suPagina.begin(), suPagina.end(),
                         [](const Glifo* a, const Glifo* b) { return a->y < b->y; });
        // Lines of text; one with any word that is not a square's (the header) is left out.
        std::vector<const Glifo*> tenuti;
        // A line grows while the next glyph lies less than 2 mm below the previous one, not below
        // the first: heights 10, 11.5 and 13 form one line.
        for (std::size_t i = 0; i < suPagina.size();) {
            std::size_t j = i + 1;
            while (j < suPagina.size() && suPagina[j]->y - suPagina[j - 1]->y < kStessaRiga) ++j;
            // A single foreign glyph drops the whole line, digits included, so a number in a
            // header does not end up on the grid.
            const bool quadretti =
                std::all_of(suPagina.begin() + static_cast<std::ptrdiff_t>(i),
                            suPagina.begin() + static_cast<std::ptrdiff_t>(j), [](const Glifo* g) {
                                return g->testo.size() == 1 &&
                                       kSulleCaselle.find(g->testo[0]) != std::string_view::npos;
                            });
            if (quadretti)
                tenuti.insert(tenuti.end(), suPagina.begin() + static_cast<std::ptrdiff_t>(i),
                              suPagina.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
        // Row 0 is set by the first glyph that is not a comma, since a comma's centre is a little
        // off the row's and would shift the rows that follow.
        const auto primo = std::find_if(tenuti.begin(), tenuti.end(),
                                        [](const Glifo* g) { return g->testo != ","; });
        if (primo == tenuti.end()) continue;
        q.yPrima = (*primo)->y;
        for (const Glifo* g : tenuti) {
            // Rounds to the nearest row; how far off the glyph may be is checked further down, for
            // characters other than commas. With 5 mm squares, 10.1 mm below the first row gives
            // row 2.
            const int riga = static_cast<int>(std::lround((g->y - q.yPrima) / lato));
            const double dx = (g->x - kInizioGriglia) / lato;
            if (g->testo == ",") {
                const int dopo = static_cast<int>(std::lround(dx)) - 1;
                if (std::abs(g->x - (kInizioGriglia + (dopo + 1) * lato)) > tolleranza)
                    return "comma off the grid line at " + Dove(q, riga, dopo);
                q.virgole.insert({riga, dopo});
                continue;
            }
            // A digit stands in the middle of its square, so the column is rounded down: 12.5 mm
            // from the start is 2.5 squares, column 2. Rounding to the nearest would be undecided
            // exactly where good glyphs lie.
            const int colonna = static_cast<int>(std::floor(dx));
            if (std::abs(g->x - (kInizioGriglia + (colonna + 0.5) * lato)) > tolleranza ||
                std::abs(g->y - (q.yPrima + riga * lato)) > tolleranza)
                return "'" + g->testo + "' off the centre of its square at " +
                       Dove(q, riga, colonna);
            // emplace leaves an occupied square alone and reports it, so overlapping glyphs become
            // an error instead of one hiding the other.
            if (!q.righe[riga].emplace(colonna, g->testo[0]).second)
                return "two glyphs in one square at " + Dove(q, riga, colonna);
        }
    }
    return {};
}

// The rows that start a block of exercises: something in them, nothing in the row above.
std::vector<int> Inizi(const Quadro& q) {
    // Must run before glyphs are taken off the page, because the test on the row above looks at
    // its key, and an emptied row keeps its key. Blocks need an empty row between them to be told
    // apart.
    std::vector<int> inizi;
    for (const auto& [riga, caselle] : q.righe)
        if (!caselle.empty() && !q.righe.contains(riga - 1)) inizi.push_back(riga);
    return inizi;
}

// Takes expected characters off the grid and records the first failure in the caller's Lettura,
// which it refers to and which must outlive it. The checks return false on failure, so callers can
// chain them with || and stop at the first one.
class Lettore {
  public:
    explicit Lettore(Lettura& lettura) : m_lettura(lettura) {}

    // Takes `c` off square (riga, colonna) of `q`; false when it is not there.
    bool Prendi(Quadro& q, int riga, int colonna, char c) {
        // Uses find and not [], which would add an empty row to the map just by looking.
        const auto r = q.righe.find(riga);
        if (r == q.righe.end()) return Manca(q, riga, colonna, c);
        const auto casella = r->second.find(colonna);
        if (casella == r->second.end() || casella->second != c) return Manca(q, riga, colonna, c);
        // Removing the glyph keeps two exercises from claiming the same one and lets Resti see
        // what nobody claimed.
        r->second.erase(casella);
        // Signs and, further down, commas are counted as well as digits.
        ++m_lettura.cifre;
        return true;
    }

    // `cifre` with its last one at `ultima`, the comma after `decimali` of them from the right.
    bool Scrivi(Quadro& q, int riga, int ultima, const std::string& cifre, int decimali) {
        // Numbers are placed by their last digit: "3456" ending at square 10 starts at 7. With 2
        // decimals its comma is looked up after square 10 - 2 = 8.
        const int prima = ultima - static_cast<int>(cifre.size()) + 1;
        for (std::size_t i = 0; i < cifre.size(); ++i)
            if (!Prendi(q, riga, prima + static_cast<int>(i), cifre[i])) return false;
        if (decimali > 0) {
            if (q.virgole.erase({riga, ultima - decimali}) == 0) {
                return Guasto("no comma after " + Dove(q, riga, ultima - decimali) + " in " +
                              cifre);
            }
            ++m_lettura.cifre;
        }
        return true;
    }

    bool Guasto(std::string errore) {
        // Keeps the earliest fault, so later checks may still run without hiding the cause.
        if (m_lettura.errore.empty()) m_lettura.errore = std::move(errore);
        return false;
    }

    // Whatever no exercise took.
    bool Resti(const std::vector<Quadro>& quadri) {
        // Only meaningful after the exercises have been read, since until then their glyphs are
        // still on the grid.
        for (const Quadro& q : quadri) {
            for (const auto& [riga, caselle] : q.righe)
                if (!caselle.empty())
                    return Guasto(std::string("'") + caselle.begin()->second +
                                  "' in no exercise's place at " +
                                  Dove(q, riga, caselle.begin()->first));
            if (!q.virgole.empty())
                return Guasto("a comma in no number at " +
                              Dove(q, q.virgole.begin()->first, q.virgole.begin()->second));
        }
        return true;
    }

  private:
    bool Manca(const Quadro& q, int riga, int colonna, char c) {
        return Guasto(std::string("'") + c + "' expected at " + Dove(q, riga, colonna));
    }
    Lettura& m_lettura;
};

// Takes digits without their comma, and zeros in front vanish: "03", from 0,3, gives 3.
std::int64_t Intero(const std::string& cifre) { return cifre.empty() ? 0 : std::stoll(cifre); }

// Ten to the power n, or 1 when n is 0 or less.
std::int64_t Dieci(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The digits of `n` with zeros in front up to `almeno`.
std::string Cifre(std::int64_t n, int almeno) {
    // 6 with almeno 3 gives "006", the digits of 0,06; a number already long enough is left as it
    // is.
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < almeno)
        s.insert(0, static_cast<std::size_t>(almeno) - s.size(), '0');
    return s;
}

// Puts the comma back for the messages: "006" with 2 decimals gives "0,06".
std::string Testo(Decimale d) {
    const Scritto s = Scrivi(d);
    std::string t = s.cifre;
    if (s.decimali > 0) t.insert(t.size() - static_cast<std::size_t>(s.decimali), 1, ',');
    return t;
}

}  // namespace

// Collects the exercises written as "a segno b = c", in the order of the text, which is the order
// the readers expect. segno goes into the pattern as it is, so it must be a character with no
// special meaning in a regular expression.
std::vector<Conto> ContiDelTesto(const std::string& correzione, char segno) {
    const std::regex cella(std::string(R"(\s*([0-9.,]+) )") + segno +
                           R"( ([0-9.,]+) = ([0-9.,]+)\s*)");
    std::vector<Conto> conti;
    for (const std::string& riga : Scomponi(correzione).righe)
        for (const std::vector<std::string>& g : Celle(riga, cella))
            conti.push_back({LeggiNumero(g[0]), LeggiNumero(g[1]), LeggiNumero(g[2])});
    return conti;
}

// Checks multiplications in column. Without correzione just the two factors are expected; with it
// the partial products and the product too, recomputed here from the factors.
Lettura LeggiMoltiplicazioni(const std::vector<Glifo>& glifi, const std::vector<Conto>& conti,
                             bool correzione, double tolleranza, double lato) {
    Lettura lettura;
    std::vector<Quadro> quadri;
    lettura.errore = SulleCaselle(glifi, lato, tolleranza, quadri);
    if (!lettura.errore.empty()) return lettura;
    Lettore l(lettura);
    // Runs on across blocks and pages, so that the nth exercise met on paper is compared with the
    // nth of the text.
    std::size_t n = 0;
    for (Quadro& q : quadri) {
        for (const int r : Inizi(q)) {
            // The signs are gathered first because Prendi erases them from this very row, which
            // would invalidate a loop still walking over it.
            std::vector<int> segni;
            for (const auto& [colonna, c] : q.righe[r])
                if (c == 'x') segni.push_back(colonna);
            for (const int segno : segni) {
                if (n == conti.size()) {
                    l.Guasto("more exercises than the text has at " + Dove(q, r, segno));
                    return lettura;
                }
                const Conto& conto = conti[n++];
                // The units column that the factors, partials and product share, with one free
                // square between it and the sign: a sign at 12 puts the units at 10.
                const int u = segno - 2;
                // Recorded before the checks, so an exercise that fails is still in the list.
                lettura.celle.push_back({q.pagina, q.yPrima + r * q.lato, u});
                const Scritto a = Scrivi(conto.primo), b = Scrivi(conto.secondo);
                if (!l.Prendi(q, r, segno, 'x') || !l.Scrivi(q, r, u, a.cifre, a.decimali) ||
                    !l.Scrivi(q, r + 1, u, b.cifre, b.decimali))
                    return lettura;
                if (!correzione) continue;
                const std::int64_t x = Intero(a.cifre), y = Intero(b.cifre);
                // Rebuilt from the number to lose zeros in front: 0,3 multiplies as the single
                // digit 3 and has no partial rows.
                const std::string cifreY = std::to_string(y);
                int riga = r + 2;
                if (cifreY.size() >= 2) {
                    for (std::size_t i = 0; i < cifreY.size(); ++i) {
                        const int cifra = cifreY[cifreY.size() - 1 - i] - '0';
                        // The shift is written as dashes on the right, so the row still ends on
                        // the units column: 34,56 x 17 gives "24192", then "3456-".
                        const std::string parziale =
                            std::to_string(x * cifra) + std::string(i, '-');
                        if (!l.Scrivi(q, riga++, u, parziale, 0)) return lettura;
                    }
                }
                const int decimali = a.decimali + b.decimali;
                const std::int64_t p = x * y;
                // The product is brought to thousandths to compare it with the text: 3456 x 17 =
                // 58752 with 2 decimals, times 10, is 587520. More than 3 decimals would not fit
                // in thousandths and are refused.
                if (decimali > 3 || p * Dieci(3 - decimali) != conto.risultato.millesimi()) {
                    l.Guasto(Testo(conto.primo) + " x " + Testo(conto.secondo) +
                             ": the text's product " + Testo(conto.risultato) + " is wrong");
                    return lettura;
                }
                // riga is now just below the partials, or below the factors when there are none.
                // One digit more than the decimals keeps a 0 before the comma: 0,2 x 0,3 gives 6
                // and is looked for as "006", read 0,06.
                if (!l.Scrivi(q, riga, u, Cifre(p, decimali + 1), decimali)) return lettura;
            }
        }
    }
    if (n != conti.size()) l.Guasto("fewer exercises than the text has");
    l.Resti(quadri);
    return lettura;
}

// Checks divisions in column by redoing the working independently. With correzione it expects the
// scaling line, the quotient and the remainders, plus the products unless breve is set; without it
// just the two numbers as given.
Lettura LeggiDivisioni(const std::vector<Glifo>& glifi, const std::vector<Conto>& conti,
                       bool correzione, bool breve, double tolleranza, double lato) {
    Lettura lettura;
    std::vector<Quadro> quadri;
    lettura.errore = SulleCaselle(glifi, lato, tolleranza, quadri);
    if (!lettura.errore.empty()) return lettura;
    Lettore l(lettura);
    std::size_t n = 0;
    for (Quadro& q : quadri) {
        for (const int inizio : Inizi(q)) {
            const auto& prima = q.righe[inizio];
            // A ':' in the block's first row means that a scaling line stands there, so the
            // dividends are one row lower. The other divisions of the block share that lower row
            // even if they need no scaling.
            const bool sopra = std::any_of(prima.begin(), prima.end(),
                                           [](const auto& c) { return c.second == ':'; });
            const int r = sopra ? inizio + 1 : inizio;
            // Each pass takes a dividend and a divisor off this row, so its leftmost remaining
            // glyph is the start of the next exercise, and an empty row ends the block.
            while (!q.righe[r].empty()) {
                const int c0 = q.righe[r].begin()->first;
                if (n == conti.size()) {
                    l.Guasto("more exercises than the text has at " + Dove(q, r, c0));
                    return lettura;
                }
                const Conto& conto = conti[n++];
                lettura.celle.push_back({q.pagina, q.yPrima + r * q.lato, c0});
                // Two values in thousandths multiply to millionths, hence the 1000 on the right:
                // for 7,2 : 0,3 = 24, 24000 x 300 equals 7200 x 1000.
                if (conto.risultato.millesimi() * conto.secondo.millesimi() !=
                    conto.primo.millesimi() * 1000) {
                    l.Guasto(Testo(conto.primo) + " : " + Testo(conto.secondo) +
                             ": the text's quotient " + Testo(conto.risultato) + " is wrong");
                    return lettura;
                }
                // A decimal divisor made whole: both numbers times 10 for each of its decimals.
                const Scritto d = Scrivi(conto.secondo);
                // For 7,2 : 0,3 this makes 72 out of the dividend, while dropping the comma of
                // "03" makes 3 out of the divisor.
                const Decimale dividendo =
                    Decimale::daMillesimi(conto.primo.millesimi() * Dieci(d.decimali));
                const std::int64_t divisore = Intero(d.cifre);
                const Scritto s = Scrivi(dividendo);
                const Scritto mostrato = correzione ? s : Scrivi(conto.primo);
                if (!l.Scrivi(q, r, c0 + static_cast<int>(mostrato.cifre.size()) - 1,
                              mostrato.cifre, mostrato.decimali))
                    return lettura;
                // Has to come before the next begin(), which must not be read on an empty row.
                if (q.righe[r].empty()) {
                    l.Guasto("no divisor after the dividend at " + Dove(q, r, c0));
                    return lettura;
                }
                // With the dividend gone, the leftmost glyph is the divisor's first digit. Its
                // column also marks where the working on the left must stop.
                const int linea = q.righe[r].begin()->first;
                const std::string divisoreMostrato =
                    correzione ? std::to_string(divisore) : d.cifre;
                if (!l.Scrivi(q, r, linea + static_cast<int>(divisoreMostrato.size()) - 1,
                              divisoreMostrato, correzione ? 0 : d.decimali))
                    return lettura;
                if (!correzione) continue;
                if (d.decimali > 0) {
                    const Scritto a = Scrivi(conto.primo);
                    // c stands on the square of the next sign, and commas take no square. For 7,2
                    // : 0,3 = 72 : 3 the signs are at c0 + 2, c0 + 5 and c0 + 8, with the numbers
                    // filling the squares between them.
                    int c = c0 + static_cast<int>(a.cifre.size());
                    const std::string intero = std::to_string(divisore);
                    if (!l.Scrivi(q, r - 1, c - 1, a.cifre, a.decimali) ||
                        !l.Prendi(q, r - 1, c, ':') ||
                        !l.Scrivi(q, r - 1, c + static_cast<int>(d.cifre.size()), d.cifre,
                                  d.decimali))
                        return lettura;
                    c += 1 + static_cast<int>(d.cifre.size());
                    if (!l.Prendi(q, r - 1, c, '=') ||
                        !l.Scrivi(q, r - 1, c + static_cast<int>(s.cifre.size()), s.cifre,
                                  s.decimali))
                        return lettura;
                    c += 1 + static_cast<int>(s.cifre.size());
                    if (!l.Prendi(q, r - 1, c, ':') ||
                        !l.Scrivi(q, r - 1, c + static_cast<int>(intero.size()), intero, 0))
                        return lettura;
                }
                // The working, digit by digit from the dividend's left; past its last digit
                // a 0 is brought down.
                const int tutte = static_cast<int>(s.cifre.size());
                const int intere = tutte - s.decimali;
                const auto cifraAl = [&](int posto) {
                    return posto < tutte ? s.cifre[static_cast<std::size_t>(posto)] - '0' : 0;
                };
                int posto = 0;
                std::int64_t parziale = cifraAl(0);
                // Widens the first group until the divisor goes into it: 0,45 : 5 tries 0, then 4,
                // then 45 at posto 2. The limit on posto ends the search when the group never gets
                // there, as with a dividend of 0.
                while (parziale < divisore && posto < tutte + 3)
                    parziale = parziale * 10 + cifraAl(++posto);
                std::vector<std::pair<std::string, int>> righe;  // digits, last square
                // Index of the latest remainder row, empty until one has been written; a 0 in the
                // quotient makes that row longer.
                std::optional<std::size_t> corrente;
                std::string quoziente;
                for (;;) {
                    const std::int64_t cifra = parziale / divisore;
                    const std::int64_t prodotto = cifra * divisore;
                    const std::int64_t resto = parziale - prodotto;
                    quoziente += static_cast<char>('0' + cifra);
                    // A remainder of 0 is not enough to stop: in 120 : 4 it is 0 after 12, but the
                    // last 0 of the dividend must still give a digit of the quotient.
                    const bool fine = resto == 0 && posto >= tutte - 1;
                    const std::string giu =
                        fine ? "" : std::string(1, static_cast<char>('0' + cifraAl(posto + 1)));
                    const int ultima = fine ? posto : posto + 1;
                    // When the divisor does not go into the group, no new row is written and the
                    // next digit joins the current one. In 4,2 : 4 the row "02" becomes "020", and
                    // 20 : 4 then leaves a "0" on the row below, or under the product 20 in the
                    // long way.
                    if (cifra == 0 && corrente) {
                        righe[*corrente].first += giu;
                        righe[*corrente].second = ultima;
                    } else if (cifra > 0 || !fine) {
                        // The product goes under the group it is subtracted from, so it ends at
                        // posto, whereas the remainder ends one square further right when a digit
                        // is brought down.
                        if (!breve && cifra > 0)
                            righe.emplace_back(std::to_string(prodotto), posto);
                        righe.emplace_back(std::to_string(resto) + giu, ultima);
                        corrente = righe.size() - 1;
                    }
                    if (fine) break;
                    // Keeps a quotient that goes on for ever from looping here.
                    if (posto > tutte + 3) {
                        l.Guasto(Testo(conto.primo) + " : " + Testo(conto.secondo) +
                                 " does not end");
                        return lettura;
                    }
                    parziale = resto * 10 + cifraAl(++posto);
                }
                // The quotient: one digit a step, the comma after the steps that end on the
                // dividend's whole digits, a 0 in front when the first group is past them.
                const int decimali = std::max(0, posto - intere + 1);
                const Scritto atteso = Scrivi(conto.risultato);
                const std::int64_t cifreQuoziente = Intero(quoziente);
                if (Cifre(cifreQuoziente, decimali + 1) != atteso.cifre ||
                    decimali != atteso.decimali) {
                    l.Guasto(Testo(conto.primo) + " : " + Testo(conto.secondo) +
                             ": the working's quotient is not the text's " +
                             Testo(conto.risultato));
                    return lettura;
                }
                // The quotient starts right under the divisor's first digit.
                if (!l.Scrivi(q, r + 1, linea + static_cast<int>(atteso.cifre.size()) - 1,
                              atteso.cifre, atteso.decimali))
                    return lettura;
                // The rows of working follow one another from just below the dividend, and their
                // squares are counted from its first digit. The first shares its row with the
                // quotient.
                for (std::size_t k = 0; k < righe.size(); ++k) {
                    if (!l.Scrivi(q, r + 1 + static_cast<int>(k), c0 + righe[k].second,
                                  righe[k].first, 0))
                        return lettura;
                    // Checked after reading, because digits found in their expected places could
                    // still have run into the divisor's side.
                    if (c0 + righe[k].second >= linea) {
                        l.Guasto("the working goes right of the vertical line at " +
                                 Dove(q, r + 1 + static_cast<int>(k), c0 + righe[k].second));
                        return lettura;
                    }
                }
            }
        }
    }
    // Reached when no exercise has failed. Leftover glyphs are looked for as well, but a missing
    // exercise stays the reported fault.
    if (n != conti.size()) l.Guasto("fewer exercises than the text has");
    l.Resti(quadri);
    return lettura;
}

}  // namespace schede::test
