// SPDX-License-Identifier: GPL-3.0-or-later

// Kinds 4 to 10 of the numbers window on paper: sets of sheets at every size and several
// grids written to PDF by the real writer, "in tabella" and "come la stampa", and read back
// with pdftotext alone. Every exercise of the correction is checked with arithmetic of its
// own, on whole thousandths: the list in order is the given list sorted, the rounding is
// right at its place (a final 5 up) with the place's digits, the decomposition adds up to the
// number, the digit's value is the digit times its place, the fraction's value is the
// decimal. The worksheet has a blank wherever the correction has an answer. In the tabella
// layout the digit asked for is underlined and the fractions are stacked, as the page's own
// drawing instructions show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sorgente_casuale.h"
#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/elenco_impaginazioni.h"
#include "tests/support/banco.h"
#include "tests/support/leggi_pdf.h"

namespace schede {
namespace {

using test::ParolaStampata;
using test::TrattoStampato;

constexpr double kTolleranza = 0.1;  // pt: the PDF keeps widths to thousandths of the size

// Liberation Sans, the printer's font, in ems: the box pdftotext gives a word reaches
// kSotto below the baseline; the digits are 0,556 wide and about 0,69 tall, the comma,
// the dot and the colon 0,278; the "=" sign's middle stands 0,33 above the baseline.
constexpr double kSotto = 0.212;
constexpr double kAlto = 0.905;
constexpr double kCifraLarga = 0.556;
constexpr double kSegnoLargo = 0.278;
constexpr double kCifraAlta = 0.69;
constexpr double kMezzoUguale = 0.33;
constexpr double kScarto = 0.06;  // em: how far the middles may miss each other

// ---------------------------------------------------------------- numbers, the Italian way

bool Cifre(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "1.234,56" in thousandths; nothing when the word is not so written: dots every three
// whole digits, at most three decimals after the comma.
std::optional<std::int64_t> Millesimi(std::string_view parola) {
    const std::size_t virgola = parola.find(',');
    std::string_view intera = parola.substr(0, virgola);
    const std::string_view decimi =
        virgola == std::string_view::npos ? std::string_view() : parola.substr(virgola + 1);
    if (virgola != std::string_view::npos && (!Cifre(decimi) || decimi.size() > 3)) return {};
    std::string cifre;
    for (std::size_t gruppo = intera.rfind('.'); gruppo != std::string_view::npos;
         gruppo = intera.rfind('.')) {
        if (intera.size() - gruppo != 4) return {};
        cifre.insert(0, intera.substr(gruppo + 1));
        intera = intera.substr(0, gruppo);
    }
    if (!Cifre(intera) || intera.size() > 3 + (cifre.empty() ? 6u : 0u)) return {};
    cifre.insert(0, intera);
    std::int64_t valore = 0;
    for (const char c : cifre) valore = valore * 10 + (c - '0');
    std::int64_t frazione = 0;
    for (std::size_t k = 0; k < 3; ++k)
        frazione = frazione * 10 + (k < decimi.size() ? decimi[k] - '0' : 0);
    return valore * 1000 + frazione;
}

int Decimali(std::string_view parola) {
    const std::size_t virgola = parola.find(',');
    return virgola == std::string_view::npos ? 0 : static_cast<int>(parola.size() - virgola - 1);
}

// The orders as the class names them, in thousandths.
const std::map<std::string, std::int64_t>& Ordini() {
    static const std::map<std::string, std::int64_t> ordini{
        {"k", 1'000'000}, {"h", 100'000}, {"da", 10'000}, {"u", 1000},
        {"d", 100},       {"c", 10},      {"m", 1}};
    return ordini;
}

// The digit of `numero` (thousandths) at `posto`.
std::int64_t CifraA(std::int64_t numero, std::int64_t posto) { return numero / posto % 10; }

bool Bianco(const std::string& parola) {
    const std::string numeratore = parola.substr(0, parola.find('/'));
    return !numeratore.empty() && numeratore.find_first_not_of('_') == std::string::npos;
}

// ---------------------------------------------------------------- the words of a side

// The words of a sheet's exercises in reading order, and the page and box of each.
struct Parole {
    std::vector<std::string> testi;
    std::vector<ParolaStampata> scatole;
    std::vector<int> pagine;
};

// Each sheet's exercise words, page by page and line by line (the same box bottom), left to
// right; a stacked fraction is one word, and so is "7 / 100" where the text writes it so.
// The opening lines of a sheet and of its later pages are left out: the instruction line
// starts each sheet.
std::vector<Parole> LeggiSchede(const QByteArray& pdf, const std::string& messaggio) {
    const std::string inizio = messaggio.substr(0, messaggio.find(' '));
    std::vector<Parole> schede;
    const auto pagine = test::ParoleDi(pdf);
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        std::vector<ParolaStampata> parole = test::FrazioniRicomposte(pagine[p], kTolleranza);
        std::sort(parole.begin(), parole.end(), [](const auto& a, const auto& b) {
            if (std::abs(a.yMax - b.yMax) > 0.5) return a.yMax < b.yMax;
            return a.xMin < b.xMin;
        });
        for (std::size_t i = 0; i < parole.size();) {
            std::size_t fine = i;
            while (fine < parole.size() && std::abs(parole[fine].yMax - parole[i].yMax) <= 0.5)
                ++fine;
            const std::string& prima = parole[i].testo;
            if (prima == inizio) {
                schede.emplace_back();
            } else if (prima != "CORREZIONE" && prima != "Nome" && prima != "Scheda" &&
                       prima != "pagina" && !schede.empty()) {
                Parole& scheda = schede.back();
                for (std::size_t k = i; k < fine; ++k) {
                    const bool unisci = scheda.testi.size() >= 2 && scheda.testi.back() == "/";
                    if (unisci) {
                        scheda.testi.pop_back();
                        scheda.scatole.pop_back();
                        scheda.pagine.pop_back();
                        scheda.testi.back() += "/" + parole[k].testo;
                        continue;
                    }
                    scheda.testi.push_back(parole[k].testo);
                    scheda.scatole.push_back(parole[k]);
                    scheda.pagine.push_back(static_cast<int>(p));
                }
            }
            i = fine;
        }
    }
    return schede;
}

// ---------------------------------------------------------------- each kind, checked

// Reads one exercise of a kind from `i` on, checks it, and moves `i` past it; adds the
// indices of its answers. False (with a failure) when the words do not read as one.
using Controllo = std::function<bool(const std::vector<std::string>& w, std::size_t& i,
                                     std::vector<std::size_t>& risposte)>;

struct Conti {
    int cinqueInSu = 0;  // roundings decided by a 5
};

#define LEGGI(condizione)                                                           \
    if (!(condizione)) {                                                            \
        ADD_FAILURE() << "non si legge: " #condizione " alla parola " << i << " \"" \
                      << (i < w.size() ? w[i] : std::string("(fine)")) << "\"";     \
        return false;                                                               \
    }

std::optional<std::int64_t> Numero(const std::vector<std::string>& w, std::size_t i) {
    return i < w.size() ? Millesimi(w[i]) : std::nullopt;
}

bool Ordinamento(const std::vector<std::string>& w, std::size_t& i,
                 std::vector<std::size_t>& risposte, bool decrescente) {
    std::vector<std::int64_t> dati;
    while (i < w.size() && w[i].ends_with(';')) {
        const auto n = Millesimi(std::string_view(w[i]).substr(0, w[i].size() - 1));
        LEGGI(n);
        dati.push_back(*n);
        ++i;
    }
    const auto ultimo = Numero(w, i);
    LEGGI(ultimo);
    dati.push_back(*ultimo);
    ++i;
    LEGGI(i < w.size() && w[i] == "→");
    ++i;
    std::vector<std::int64_t> ordinati;
    for (;;) {
        const auto n = Numero(w, i);
        LEGGI(n);
        ordinati.push_back(*n);
        risposte.push_back(i++);
        if (i >= w.size() || (w[i] != "<" && w[i] != ">")) break;
        EXPECT_EQ(w[i], decrescente ? ">" : "<");
        ++i;
    }
    EXPECT_TRUE(dati.size() == 4 || dati.size() == 5) << dati.size();
    for (std::size_t k = 1; k < ordinati.size(); ++k) {
        if (decrescente) {
            EXPECT_GT(ordinati[k - 1], ordinati[k]);
        } else {
            EXPECT_LT(ordinati[k - 1], ordinati[k]);
        }
    }
    std::sort(dati.begin(), dati.end());
    std::vector<std::int64_t> stessi = ordinati;
    std::sort(stessi.begin(), stessi.end());
    EXPECT_EQ(stessi, dati) << "the same numbers";
    return true;
}

bool Arrotondamento(const std::vector<std::string>& w, std::size_t& i,
                    std::vector<std::size_t>& risposte, Conti& conti) {
    const auto numero = Numero(w, i);
    LEGGI(numero);
    ++i;
    std::int64_t posto = 0;
    int decimali = 0;
    if (i < w.size() && w[i] == "all'unità") {
        posto = 1000;
        ++i;
    } else {
        LEGGI(i + 1 < w.size() && w[i] == "al" &&
              (w[i + 1] == "decimo" || w[i + 1] == "centesimo"));
        posto = w[i + 1] == "decimo" ? 100 : 10;
        decimali = w[i + 1] == "decimo" ? 1 : 2;
        i += 2;
    }
    LEGGI(i < w.size() && w[i] == "≈");
    ++i;
    const auto arrotondato = Numero(w, i);
    LEGGI(arrotondato);
    risposte.push_back(i);
    const std::int64_t resto = *numero % posto;
    const std::int64_t atteso = *numero - resto + (2 * resto >= posto ? posto : 0);
    if (posto > 1 && CifraA(*numero, posto / 10) == 5) ++conti.cinqueInSu;
    EXPECT_EQ(*arrotondato, atteso) << w[i - 3] << " " << w[i];
    EXPECT_EQ(Decimali(w[i]), decimali) << w[i] << ": the place's digits";
    ++i;
    return true;
}

// The number decomposed and its "=", read past.
std::optional<std::int64_t> Scomposto(const std::vector<std::string>& w, std::size_t& i) {
    const auto numero = Numero(w, i);
    if (!numero || i + 1 >= w.size() || w[i + 1] != "=") return {};
    i += 2;
    return numero;
}

bool Scomposizione(const std::vector<std::string>& w, std::size_t& i,
                   std::vector<std::size_t>& risposte) {
    const auto numero = Scomposto(w, i);
    LEGGI(numero);
    std::int64_t somma = 0;
    std::int64_t prima = 10'000'000;
    while (i + 1 < w.size() && w[i].size() == 1 && Cifre(w[i]) && Ordini().contains(w[i + 1])) {
        const std::int64_t cifra = w[i][0] - '0';
        const std::int64_t posto = Ordini().at(w[i + 1]);
        EXPECT_GT(cifra, 0) << "an order whose digit is 0 is left out";
        EXPECT_LT(posto, prima) << "the orders from the highest";
        EXPECT_EQ(cifra, CifraA(*numero, posto)) << w[i] << " " << w[i + 1];
        somma += cifra * posto;
        prima = posto;
        risposte.push_back(i);
        i += 2;
    }
    EXPECT_EQ(somma, *numero) << "the orders add up to the number";
    return true;
}

bool ScomposizioneInSomma(const std::vector<std::string>& w, std::size_t& i,
                          std::vector<std::size_t>& risposte) {
    const auto numero = Scomposto(w, i);
    LEGGI(numero);
    std::int64_t somma = 0;
    std::int64_t prima = 10'000'000'000;
    for (;;) {
        const auto termine = Numero(w, i);
        LEGGI(termine && *termine > 0);
        // One digit that is not 0, then 0s: a power of ten times the digit.
        std::int64_t potenza = 1;
        while (*termine % (potenza * 10) == 0) potenza *= 10;
        EXPECT_TRUE(*termine / potenza >= 1 && *termine / potenza <= 9) << w[i];
        EXPECT_LT(*termine, prima) << "the orders from the highest";
        somma += *termine;
        prima = *termine;
        risposte.push_back(i++);
        if (i >= w.size() || w[i] != "+") break;
        ++i;
    }
    EXPECT_EQ(somma, *numero) << "the orders add up to the number";
    return true;
}

bool ValoreCifra(const std::vector<std::string>& w, std::size_t& i,
                 std::vector<std::size_t>& risposte) {
    LEGGI(i + 8 < w.size() && w[i].ends_with(':') && w[i + 1] == "la" && w[i + 2] == "cifra" &&
          w[i + 4] == "vale" && w[i + 6] == "=");
    const auto numero = Millesimi(std::string_view(w[i]).substr(0, w[i].size() - 1));
    LEGGI(numero);
    LEGGI(w[i + 3].size() == 1 && Cifre(w[i + 3]) && w[i + 7] == w[i + 3]);
    const auto valore = Millesimi(w[i + 5]);
    LEGGI(valore && Ordini().contains(w[i + 8]));
    const std::int64_t cifra = w[i + 3][0] - '0';
    const std::int64_t posto = Ordini().at(w[i + 8]);
    EXPECT_EQ(CifraA(*numero, posto), cifra) << w[i] << " " << w[i + 8];
    EXPECT_EQ(*valore, cifra * posto) << w[i + 5];
    EXPECT_EQ(std::count(w[i].begin(), w[i].end(), w[i + 3][0]), 1) << "one such digit";
    risposte.push_back(i + 5);
    risposte.push_back(i + 8);
    i += 9;
    return true;
}

// "3/10" in its two whole numbers, or nothing.
std::optional<std::pair<std::int64_t, std::int64_t>> Frazione(const std::string& parola) {
    const std::size_t barra = parola.find('/');
    if (barra == std::string::npos) return {};
    const std::string sopra = parola.substr(0, barra), sotto = parola.substr(barra + 1);
    if (!Cifre(sopra) || !Cifre(sotto) || sopra.size() > 4 || sotto.size() > 4) return {};
    return std::pair{std::stoll(sopra), std::stoll(sotto)};
}

bool FrazioneDecimale(const std::vector<std::string>& w, std::size_t& i,
                      std::vector<std::size_t>& risposte) {
    LEGGI(i + 2 < w.size() && w[i + 1] == "=");
    const bool dallaFrazione = Frazione(w[i]).has_value();
    const auto frazione = Frazione(w[dallaFrazione ? i : i + 2]);
    const auto decimale = Millesimi(w[dallaFrazione ? i + 2 : i]);
    LEGGI(frazione && decimale);
    const auto [numeratore, denominatore] = *frazione;
    EXPECT_TRUE(denominatore == 10 || denominatore == 100 || denominatore == 1000) << w[i];
    if (denominatore == 10 || denominatore == 100 || denominatore == 1000) {
        EXPECT_EQ(numeratore * (1000 / denominatore), *decimale) << w[i] << " = " << w[i + 2];
    }
    EXPECT_EQ(static_cast<std::size_t>(Decimali(w[dallaFrazione ? i + 2 : i])),
              std::to_string(denominatore).size() - 1)
        << "as many decimals as the 0s below";
    risposte.push_back(i + 2);
    i += 3;
    return true;
}

Controllo ControlloDi(int tipo, Conti& conti) {
    using P = const std::vector<std::string>&;
    using R = std::vector<std::size_t>&;
    switch (tipo) {
        case 4:
        case 5:
            return [tipo](P w, std::size_t& i, R r) { return Ordinamento(w, i, r, tipo == 5); };
        case 6:
            return [&conti](P w, std::size_t& i, R r) { return Arrotondamento(w, i, r, conti); };
        case 7:
            return Scomposizione;
        case 8:
            return ScomposizioneInSomma;
        case 9:
            return ValoreCifra;
        default:
            return FrazioneDecimale;
    }
}

// ---------------------------------------------------------------- the tabella's lines

double Em(const ParolaStampata& p) { return (p.yMax - p.yMin) / (kAlto + kSotto); }
double Base(const ParolaStampata& p) { return p.yMax - kSotto * Em(p); }

// Every number of a kind 9 sheet has its digit of the asked place underlined: one stroke
// under exactly that digit's advance, below the baseline and above the box's foot; no other
// stroke on the pages.
// The orders are read from the correction.
void ControllaSottolineature(const Parole& scheda, const Parole& corretta,
                             const std::vector<std::size_t>& inizi,
                             const std::vector<std::vector<TrattoStampato>>& tratti,
                             int& disegnati) {
    for (const std::size_t i : inizi) {
        const ParolaStampata& numero = scheda.scatole[i];
        const std::string& testo = scheda.testi[i];
        const std::string& ordine = corretta.testi[i + 8];
        const std::int64_t posto = Ordini().at(ordine);
        // Where that digit stands in the word: counted from the comma (or the colon).
        const std::size_t virgola = std::min(testo.find(','), testo.size() - 1);
        std::size_t dove = virgola;
        if (posto >= 1000) {
            std::int64_t p = 1000;
            for (std::size_t k = virgola; k-- > 0;) {
                if (testo[k] == '.') continue;
                if (p == posto) {
                    dove = k;
                    break;
                }
                p *= 10;
            }
        } else {
            dove = virgola + (posto == 100 ? 1 : posto == 10 ? 2 : 3);
        }
        double prima = 0, larghezza = 0;
        for (std::size_t k = 0; k < testo.size(); ++k) {
            const double l = Cifre(testo.substr(k, 1)) ? kCifraLarga : kSegnoLargo;
            if (k < dove) prima += l;
            larghezza += l;
        }
        const double em = Em(numero);
        ASSERT_NEAR(numero.xMax - numero.xMin, larghezza * em, kTolleranza) << testo;
        const double da = numero.xMin + prima * em, a = da + kCifraLarga * em;
        std::vector<TrattoStampato> sotto;
        for (const TrattoStampato& t : tratti[static_cast<std::size_t>(scheda.pagine[i])]) {
            if (t.xMax > numero.xMin - kTolleranza && t.xMin < numero.xMax + kTolleranza &&
                t.yMin > numero.yMin && t.yMax < numero.yMax + kTolleranza)
                sotto.push_back(t);
        }
        ASSERT_EQ(sotto.size(), 1u) << testo << ": one underline";
        EXPECT_NEAR(sotto[0].xMin, da, kTolleranza) << testo << " " << ordine;
        EXPECT_NEAR(sotto[0].xMax, a, kTolleranza) << testo << " " << ordine;
        EXPECT_GT(sotto[0].yMin, Base(numero)) << testo << ": below the digits";
        EXPECT_LT(sotto[0].yMax, numero.yMax) << testo;
        ++disegnati;
    }
}

// Every fraction bar of the pages: the words just above and just below it are the numerator
// (digits, or a blank on the worksheet) and the denominator, centred on it, the bar as wide
// as the wider, the ink of the two as far above as below it, the bar on the middle of the
// "=" of its line; the blank clear of the bar.
int ControllaFrazioni(const std::vector<std::vector<ParolaStampata>>& pagine,
                      const std::vector<std::vector<TrattoStampato>>& tratti) {
    int barre = 0;
    for (std::size_t p = 0; p < tratti.size(); ++p) {
        for (const TrattoStampato& barra : tratti[p]) {
            const double centro = (barra.xMin + barra.xMax) / 2;
            const double y = (barra.yMin + barra.yMax) / 2;
            const ParolaStampata* sopra = nullptr;
            const ParolaStampata* sotto = nullptr;
            const ParolaStampata* uguale = nullptr;
            for (const ParolaStampata& w : pagine[p]) {
                const bool dentro = w.xMax > barra.xMin && w.xMin < barra.xMax;
                if (dentro && w.yMax <= y + kTolleranza && (!sopra || w.yMax > sopra->yMax))
                    sopra = &w;
                if (dentro && w.yMin >= y - kTolleranza && (!sotto || w.yMin < sotto->yMin))
                    sotto = &w;
                if (w.testo == "=" && w.yMin < y && w.yMax > y &&
                    (!uguale || std::abs(w.xMin - centro) < std::abs(uguale->xMin - centro)))
                    uguale = &w;
            }
            if (sopra == nullptr || sotto == nullptr || uguale == nullptr) {
                ADD_FAILURE() << "a bar without its fraction at " << y;
                continue;
            }
            SCOPED_TRACE(sopra->testo + "/" + sotto->testo);
            EXPECT_TRUE(Cifre(sopra->testo) || Bianco(sopra->testo));
            EXPECT_TRUE(sotto->testo == "10" || sotto->testo == "100" || sotto->testo == "1000");
            EXPECT_NEAR((sopra->xMin + sopra->xMax) / 2, centro, kTolleranza);
            EXPECT_NEAR((sotto->xMin + sotto->xMax) / 2, centro, kTolleranza);
            EXPECT_NEAR(barra.xMax - barra.xMin,
                        std::max(sopra->xMax - sopra->xMin, sotto->xMax - sotto->xMin),
                        kTolleranza);
            const double em = Em(*sotto);
            const double piede = Base(*sopra);                    // the numerator's ink foot
            const double testa = Base(*sotto) - kCifraAlta * em;  // the denominator's ink top
            EXPECT_LT(piede, barra.yMin);
            EXPECT_GT(testa, barra.yMax);
            EXPECT_NEAR(Base(*uguale) - kMezzoUguale * em, y, kScarto * em) << "on the \"=\"";
            if (Bianco(sopra->testo)) {
                // An underscore's foot is 0,2 em under its baseline; the line to write on stands
                // half an em over the bar, so that the two never read as one double rule.
                EXPECT_LT(piede + 0.2 * em + 0.45 * em, barra.yMin) << "the blank clear of the bar";
            } else {
                EXPECT_NEAR((piede + testa) / 2, y, kScarto * em) << "centred on its bar";
            }
            ++barre;
        }
    }
    return barre;
}

// ---------------------------------------------------------------- the sets

struct Caso {
    int tipo;
    pagine::Impaginazione impaginazione;
};

std::string Nome(const testing::TestParamInfo<Caso>& info) {
    return "tipo_" + std::to_string(info.param.tipo) +
           (info.param.impaginazione == pagine::Impaginazione::Tabella ? "_tabella" : "_stampa");
}

struct Griglia {
    int righe, colonne, copie;
};

class SullaCarta : public testing::TestWithParam<Caso> {};

TEST_P(SullaCarta, OgniEsercizioLettoDalPdfTornaConIConti) {
    const Caso caso = GetParam();
    const bool tabella = caso.impaginazione == pagine::Impaginazione::Tabella;
    const auto& voce = pagine::VoceDi(caso.impaginazione);
    const pagine::MisuraCairo misura;
    Conti conti;
    int esercizi = 0, sottolineati = 0, frazioni = 0, barre = 0;
    int seme = 100 * caso.tipo + (tabella ? 0 : 50);
    // One column: its bars one over the other, which the writer may draw as one dashed
    // stroke; 25 x 6: sheets over several pages.
    for (const Griglia griglia :
         {Griglia{5, 2, 2}, Griglia{10, 3, 1}, Griglia{10, 1, 1}, Griglia{25, 6, 1}}) {
        for (const int punti : {10, 12, 14, 12}) {
            SCOPED_TRACE(std::to_string(griglia.righe) + " x " + std::to_string(griglia.colonne) +
                         " a " + std::to_string(punti) + " punti, seme " + std::to_string(seme));
            SorgentePseudoCasuale estrazioni(static_cast<std::uint64_t>(seme++));
            std::vector<Scheda> schede;
            for (int k = 0; k < griglia.copie; ++k) {
                schede.push_back(test::SchedaDa(TrovaFinestra("numeri")->generatori, estrazioni,
                                                caso.tipo, griglia.righe, griglia.colonne));
            }
            const auto [fogli, risposte] = pagine::PdfDellaCoppia(
                voce.impagina(schede, pagine::Lato::Scheda, punti, misura),
                voce.impagina(schede, pagine::Lato::Correzione, punti, misura));
            const QByteArray pdfFogli = QByteArray::fromStdString(fogli);
            const QByteArray pdfRisposte = QByteArray::fromStdString(risposte);
            const auto moduli = LeggiSchede(pdfFogli, schede[0].messaggio);
            const auto corrette = LeggiSchede(pdfRisposte, schede[0].messaggio);
            ASSERT_EQ(moduli.size(), schede.size());
            ASSERT_EQ(corrette.size(), schede.size());
            const auto tratti = test::TrattiDi(pdfRisposte);
            const auto trattiFogli = test::TrattiDi(pdfFogli);
            for (std::size_t k = 0; k < schede.size(); ++k) {
                SCOPED_TRACE("scheda " + std::to_string(k + 1));
                const std::vector<std::string>& w = corrette[k].testi;
                const Controllo controlla = ControlloDi(caso.tipo, conti);
                std::vector<std::size_t> inizi, daRiempire;
                for (std::size_t i = 0; i < w.size();) {
                    inizi.push_back(i);
                    if (!controlla(w, i, daRiempire)) return;
                }
                EXPECT_EQ(static_cast<int>(inizi.size()), griglia.righe * griglia.colonne);
                esercizi += static_cast<int>(inizi.size());
                if (caso.tipo == 10) frazioni += static_cast<int>(inizi.size());

                // The worksheet: the same words, a blank for every answer.
                const std::vector<std::string>& f = moduli[k].testi;
                ASSERT_EQ(f.size(), w.size());
                std::vector<bool> risposta(w.size(), false);
                for (const std::size_t r : daRiempire) risposta[r] = true;
                for (std::size_t j = 0; j < w.size(); ++j) {
                    if (risposta[j]) {
                        EXPECT_TRUE(Bianco(f[j])) << f[j] << " where the answer is " << w[j];
                        EXPECT_FALSE(Bianco(w[j])) << w[j];
                        const std::size_t barra = f[j].find('/');
                        if (barra != std::string::npos) {  // the denominator stays
                            EXPECT_EQ(f[j].substr(barra), w[j].substr(w[j].find('/')));
                        }
                    } else {
                        EXPECT_EQ(f[j], w[j]);
                    }
                }
                if (tabella && caso.tipo == 9) {
                    ControllaSottolineature(corrette[k], corrette[k], inizi, tratti, sottolineati);
                    int fogliSottolineati = 0;
                    ControllaSottolineature(moduli[k], corrette[k], inizi, trattiFogli,
                                            fogliSottolineati);
                }
            }
            if (HasFailure()) return;  // one report is enough to read
            // The typeset pages draw no stroke but the underlines and the bars; the direct
            // print's pages none of these.
            std::size_t quanti = 0, quantiFogli = 0;
            for (const auto& pagina : tratti) quanti += pagina.size();
            for (const auto& pagina : trattiFogli) quantiFogli += pagina.size();
            const bool segnate = tabella && (caso.tipo == 9 || caso.tipo == 10);
            const std::size_t attesi =
                segnate ? static_cast<std::size_t>(griglia.righe * griglia.colonne * griglia.copie)
                        : 0;
            EXPECT_EQ(quanti, attesi);
            EXPECT_EQ(quantiFogli, attesi);
            if (tabella && caso.tipo == 10) {
                barre += ControllaFrazioni(test::ParoleDi(pdfRisposte), tratti);
                barre += ControllaFrazioni(test::ParoleDi(pdfFogli), trattiFogli);
            }
        }
    }
    EXPECT_GT(esercizi, 0);
    if (caso.tipo == 6) {
        EXPECT_GT(conti.cinqueInSu, 0) << "a final 5 met";
    }
    if (tabella && caso.tipo == 9) {
        EXPECT_EQ(sottolineati, esercizi);
    }
    if (tabella && caso.tipo == 10) {
        EXPECT_EQ(barre, 2 * frazioni);
    }
}

std::vector<Caso> Casi() {
    std::vector<Caso> casi;
    for (int tipo = 4; tipo <= 10; ++tipo) {
        casi.push_back({tipo, pagine::Impaginazione::Tabella});
        casi.push_back({tipo, pagine::Impaginazione::Stampa});
    }
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Numeri, SullaCarta, testing::ValuesIn(Casi()), Nome);

}  // namespace
}  // namespace schede
