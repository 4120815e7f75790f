// SPDX-License-Identifier: GPL-3.0-or-later

// "come la stampa": the teacher's text as the direct print has always laid it out, one line
// below the other from the top of the page area, in the printer's font. The places are those
// the direct print has always had, worked at 1200 dots per inch: the font at a whole number
// of dots, the lines as far apart as the font's line measures at that size, each cut to 1/64
// of a dot, the characters by their advances and the font's kerning.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

namespace {

constexpr double kPuntiPerPollice = 72.0;
constexpr double kDpi = 1200.0;  // dots per inch of the print
constexpr double kMmPerDot = 25.4 / kDpi;
// The page area of the direct print, in dots from the sheet's top-left corner: A4 with
// 10 mm at the sides and 15 mm above and below, as the printer's page layout rounds them.
constexpr int kSinistra = 467;
constexpr int kAlto = 717;
constexpr int kLarghezza = 8983;
constexpr int kAltezza = 12599;
// A run is cut after this many characters: a reader goes along a run by the widths the PDF
// writes, each cut to thousandths of an em, and along a long word it would fall behind.
constexpr std::size_t kCaratteriPerCorsa = 10;

// A length of the font in 1/64 of a dot, as the printer's font engine keeps it.
long long In64(double em, int dimensione) { return std::llround(em * dimensione * 64.0); }

// CR LF ends a line, and so does a CR or an LF on its own. A text that ends with a break has
// no further (empty) line after it; an empty text is one empty line.
std::vector<std::string_view> Righe(std::string_view testo) {
    std::vector<std::string_view> righe;
    std::size_t inizio = 0;
    std::size_t i = 0;
    while (i < testo.size()) {
        const char c = testo[i];
        if (c == '\r' || c == '\n') {
            righe.push_back(testo.substr(inizio, i - inizio));
            i += (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ? 2u : 1u;
            inizio = i;
        } else {
            ++i;
        }
    }
    if (inizio < testo.size() || righe.empty()) righe.push_back(testo.substr(inizio));
    return righe;
}

// The length in bytes of the UTF-8 character that starts at `i`.
std::size_t Carattere(std::string_view testo, std::size_t i) {
    std::size_t fine = i + 1;
    while (fine < testo.size() && !InizioCarattere(testo, fine)) ++fine;
    return fine - i;
}

// Each character of a line with where it starts, in dots from the line's start, as the
// printer set them: one after the other by their advances, each pair closer or further
// apart as the font's kerning says.
struct Posto {
    std::size_t da = 0;  ///< byte
    std::size_t n = 0;   ///< bytes
    double x = 0;
    bool crenato = false;  ///< moved by the kerning with the character before
};

class Righello {
  public:
    Righello(const MisuraTesto& misura, double punti) : m_misura(misura), m_punti(punti) {}

    // The places of the characters of `riga`, and where the last one ends.
    double Posti(std::string_view riga, std::vector<Posto>& posti) const {
        posti.clear();
        double x = 0;
        std::string_view prima;
        for (std::size_t i = 0; i < riga.size();) {
            const std::size_t n = Carattere(riga, i);
            const std::string_view c = riga.substr(i, n);
            const double crenatura = prima.empty() ? 0 : Dot(m_misura.Crenatura(prima, c, m_punti));
            x += crenatura;
            posti.push_back({i, n, x, crenatura != 0});
            x += Dot(m_misura.Larghezza(c, m_punti));
            prima = c;
            i += n;
        }
        return x;
    }

  private:
    static double Dot(double mm) { return mm / kMmPerDot; }
    const MisuraTesto& m_misura;
    double m_punti;
};

// A line wider than the page area (a long word of the teacher's, or a large size) would lose
// its end off the page: it goes on, on the lines below, cut after the last space that fits,
// or inside a word that fills the whole width.
std::vector<std::string_view> Piega(std::string_view riga, const Righello& righello) {
    std::vector<std::string_view> pezzi;
    std::string_view resto = riga;
    std::vector<Posto> posti;
    for (;;) {
        const double fine = righello.Posti(resto, posti);
        // The spaces that end a wrapped line take no room on paper.
        std::size_t ultimo = posti.size();
        while (ultimo > 0 && resto[posti[ultimo - 1].da] == ' ') --ultimo;
        const double ingombro = ultimo == posti.size() ? fine : ultimo == 0 ? 0 : posti[ultimo].x;
        if (ingombro <= kLarghezza) break;
        std::size_t entra = 0;  // characters that fit
        while (entra < posti.size()) {
            const double dopo = entra + 1 < posti.size() ? posti[entra + 1].x : fine;
            if (dopo > kLarghezza) break;
            ++entra;
        }
        if (entra == 0) entra = 1;  // not even one fits
        const std::size_t byteEntra = posti[entra - 1].da + posti[entra - 1].n;
        const std::size_t spazio = resto.rfind(' ', byteEntra - 1);
        const std::size_t taglio =
            spazio != std::string_view::npos && spazio > 0 ? spazio + 1 : byteEntra;
        pezzi.push_back(resto.substr(0, taglio));
        resto = resto.substr(taglio);
    }
    pezzi.push_back(resto);
    return pezzi;
}

bool SoloVuote(const std::vector<std::string_view>& righe, std::size_t da) {
    for (std::size_t i = da; i < righe.size(); ++i)
        if (!righe[i].empty()) return false;
    return true;
}

}  // namespace

Pagine ImpaginaStampa(const std::vector<std::string>& testi, int punti, const MisuraTesto& misura) {
    const int dimensione =
        static_cast<int>(std::lround(std::max(1, punti) * kDpi / kPuntiPerPollice));
    const double puntiDelFont = dimensione * kPuntiPerPollice / kDpi;
    const AltezzeRiga altezze = misura.Altezze();
    const long long salita = In64(altezze.salita, dimensione);
    const long long interlinea =
        salita + In64(altezze.discesa, dimensione) + In64(altezze.spazio, dimensione);
    const long long altezza = static_cast<long long>(kAltezza) * 64;
    const Righello righello(misura, puntiDelFont);
    const auto mm = [](double dot) { return dot * kMmPerDot; };
    Pagine pagine;
    std::vector<Posto> posti;
    for (const std::string& testo : testi) {
        ++pagine.quante;
        std::vector<std::string_view> righe;
        for (std::string_view riga : Righe(testo)) {
            for (std::string_view pezzo : Piega(riga, righello)) righe.push_back(pezzo);
        }
        long long y = 0;  // 1/64 dot below the top of the page area
        for (std::size_t i = 0; i < righe.size(); ++i) {
            if (y > 0 && y + interlinea > altezza) {
                // Blank lines left over at the end would only waste a sheet of paper.
                if (SoloVuote(righe, i)) break;
                ++pagine.quante;
                y = 0;
            }
            // Each word a run of its own, and a new run where the kerning moves a character
            // or a long word goes on, so that every glyph stands where the whole line puts it.
            const std::string_view riga = righe[i];
            const double base = mm(kAlto + static_cast<double>(y + salita) / 64.0);
            righello.Posti(riga, posti);
            for (std::size_t k = 0; k < posti.size();) {
                if (riga[posti[k].da] == ' ') {
                    ++k;
                    continue;
                }
                std::size_t fine = k + 1;
                while (fine < posti.size() && fine - k < kCaratteriPerCorsa &&
                       riga[posti[fine].da] != ' ' && !posti[fine].crenato)
                    ++fine;
                // The spaces after a word go with it, drawn as the printer drew them: a
                // reader then finds the words apart however close they stand.
                while (fine < posti.size() && riga[posti[fine].da] == ' ') ++fine;
                const std::size_t byteFine = fine < posti.size() ? posti[fine].da : riga.size();
                pagine.scritte.push_back(
                    {pagine.quante - 1, mm(kSinistra + posti[k].x), base, puntiDelFont,
                     std::string(riga.substr(posti[k].da, byteFine - posti[k].da))});
                k = fine;
            }
            y += interlinea;
        }
    }
    return pagine;
}

}  // namespace schede::pagine
