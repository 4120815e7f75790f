// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drawing/pdf_cairo.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <future>
#include <span>
#include <vector>

#include "engine/drawing/cairo_comune.h"
#include "engine/drawing/glifi.h"
#include "engine/drawing/misura_cairo.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

namespace {

constexpr double kPuntiPerMm = 72.0 / 25.4;
// In points. Nothing is flattened into the file; the tolerance sizes the pen cairo builds to
// bound a stroke, hundreds of sides for the grid's wide dashed strokes at the default. cairo
// also draws a dash pattern whose period is under it as a coarse one of its own, so only lines
// farther apart than this go in a dashed stroke.
constexpr double kTolleranza = 10;
// In ems: just over the baseline shift at which cairo places a glyph afresh (see below).
constexpr double kRiallineamento = 0.0015;
// In ems: how far behind its place a reader may find a run before it is placed afresh.
constexpr double kRitardoMassimo = 0.002;

cairo_status_t Accoda(void* destinazione, const unsigned char* dati, unsigned int quanti) {
    static_cast<std::string*>(destinazione)->append(reinterpret_cast<const char*>(dati), quanti);
    return CAIRO_STATUS_SUCCESS;
}

void Colore(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                         (rgb & 0xff) / 255.0);
}

// How far a reader falls behind along `testo`, in ems: it goes from glyph to glyph by the
// widths cairo wrote, each cut to thousandths.
double Ritardo(Glifi& faccia, std::string_view testo) {
    double ritardo = 0;
    for (std::size_t i = 0; i < testo.size();) {
        const double avanzamento = faccia.Di(ProssimoCarattere(testo, i)).avanzamento;
        ritardo += avanzamento - std::floor(avanzamento * 1000) / 1000;
    }
    return ritardo;
}

// Whether cairo 1.16 writes `c` with a face's WinAnsi subset. Any other character (the real
// minus sign) goes to a subset of its own, and going from one subset to the other is a change
// of face in the file.
bool Latino(char32_t c) {
    static constexpr std::u32string_view kDa80A9F =
        U"\u20ac\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u017d"
        U"\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u017e"
        U"\u0178";
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || kDa80A9F.find(c) != std::u32string_view::npos;
}

// Whether the first and the last character of `testo` are in the WinAnsi subset.
std::pair<bool, bool> LatiniAiCapi(std::string_view testo) {
    std::pair<bool, bool> capi{true, true};
    for (std::size_t i = 0; i < testo.size();) {
        const bool primo = i == 0;
        const bool latino = Latino(ProssimoCarattere(testo, i));
        if (primo) capi.first = latino;
        capi.second = latino;
    }
    return capi;
}

bool Simili(const Linea& a, const Linea& b) {
    return a.colore == b.colore && a.spessore == b.spessore;
}

// How many lines from `da` on are copies of the first one moved by the same step across
// themselves (the lines of a grid); `passo` receives the step.
std::size_t Ripetute(const std::vector<Linea>& tutte, std::span<const std::uint32_t> indici,
                     std::size_t da, double& passo) {
    const Linea& prima = tutte[indici[da]];
    const bool verticale = prima.x1 == prima.x2;
    if (!verticale && prima.y1 != prima.y2) return 1;
    std::size_t n = 1;
    for (; da + n < indici.size(); ++n) {
        const Linea& l = tutte[indici[da + n]];
        const Linea& prima_di = tutte[indici[da + n - 1]];
        if (!Simili(l, prima)) break;
        const bool parallela = verticale ? l.x1 == l.x2 && l.y1 == prima.y1 && l.y2 == prima.y2
                                         : l.y1 == l.y2 && l.x1 == prima.x1 && l.x2 == prima.x2;
        if (!parallela) break;
        const double d = verticale ? l.x1 - prima_di.x1 : l.y1 - prima_di.y1;
        if (n == 1) passo = d;
        if (d <= prima.spessore || std::abs(d - passo) > 1e-9) break;
    }
    return n;
}

// Whether `n` lines `passo` mm apart are drawn as one dashed stroke.
bool Tratteggio(std::size_t n, double passo) {
    constexpr std::size_t kRipetizioneMinima = 3;
    return n >= kRipetizioneMinima && passo * kPuntiPerMm > kTolleranza;
}

// The lines of a page. Lines of one colour and width in a row go in one stroke; a run of
// evenly spaced parallel lines, such as a grid, is one dashed stroke across them.
void DisegnaLinee(cairo_t* cr, const std::vector<Linea>& tutte,
                  std::span<const std::uint32_t> indici) {
    for (std::size_t j = 0; j < indici.size();) {
        const Linea& linea = tutte[indici[j]];
        double passo = 0;
        const std::size_t n = Ripetute(tutte, indici, j, passo);
        Colore(cr, linea.colore);
        if (Tratteggio(n, passo)) {
            const double w = linea.spessore;
            const double ultimo = (static_cast<double>(n) - 1) * passo;
            const double trattini[2] = {w, passo - w};
            cairo_set_dash(cr, trattini, 2, 0);
            if (linea.x1 == linea.x2) {
                const double y = (linea.y1 + linea.y2) / 2;
                cairo_set_line_width(cr, std::abs(linea.y2 - linea.y1));
                cairo_move_to(cr, linea.x1 - w / 2, y);
                cairo_line_to(cr, linea.x1 + ultimo + w / 2, y);
            } else {
                const double x = (linea.x1 + linea.x2) / 2;
                cairo_set_line_width(cr, std::abs(linea.x2 - linea.x1));
                cairo_move_to(cr, x, linea.y1 - w / 2);
                cairo_line_to(cr, x, linea.y1 + ultimo + w / 2);
            }
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            j += n;
            continue;
        }
        for (; j < indici.size(); ++j) {
            const Linea& l = tutte[indici[j]];
            if (!Simili(l, linea)) break;
            if (&l != &linea) {
                double p = 0;
                const std::size_t altre = Ripetute(tutte, indici, j, p);
                if (Tratteggio(altre, p)) break;
            }
            cairo_move_to(cr, l.x1, l.y1);
            cairo_line_to(cr, l.x2, l.y2);
        }
        cairo_set_line_width(cr, linea.spessore);
        cairo_stroke(cr);
    }
}

// Where cairo 1.16's PDF writer puts its pen along a line of text, to know where it places a
// glyph afresh of its own accord: when the glyph is more than 10 ems from the pen, which it
// moves by the glyphs' advances only (gaps do not count) and sets to the last glyph's end
// every 200 glyphs or on a change of face. In millimetres on the page.
class Corsa {
  public:
    // A new size is a new text matrix: the next glyph is placed afresh.
    void NuovaDimensione() { m_daCapo = true; }
    void NuovaFaccia() {
        m_penna = m_fine;
        m_nelBuffer = 0;
    }
    // Whether a run at `x` is placed afresh, at `dimensione` (mm).
    bool DaCapo(double x, double dimensione) const {
        return m_daCapo || std::abs(x - m_penna) > kSalto * dimensione;
    }
    // A run of `quanti` glyphs from `x` to `fine`, placed afresh or not.
    void Posati(bool daCapo, double x, double fine, std::size_t quanti) {
        if (daCapo || m_daCapo) {
            m_penna = x;
            m_nelBuffer = 0;
            m_daCapo = false;
        }
        m_penna += fine - x;
        m_nelBuffer += quanti;
        if (m_nelBuffer >= kBuffer) {
            m_penna = fine;
            m_nelBuffer %= kBuffer;
        }
        m_fine = fine;
    }

  private:
    static constexpr double kSalto = 10;         // ems
    static constexpr std::size_t kBuffer = 200;  // glyphs
    bool m_daCapo = true;
    double m_penna = 0;
    double m_fine = 0;
    std::size_t m_nelBuffer = 0;
};

// The indices of the lines or texts of each page, in their order, page after page in one
// vector (4 bytes an item: a column set has tens of thousands on each side).
class PerPagina {
  public:
    template <typename T>
    PerPagina(const std::vector<T>& cose, int pagine)
        : m_inizio(static_cast<std::size_t>(std::max(pagine, 0)) + 1, 0) {
        const auto sua = [pagine](const T& cosa) {
            return cosa.pagina >= 0 && cosa.pagina < pagine;
        };
        for (const T& cosa : cose)
            if (sua(cosa)) ++m_inizio[static_cast<std::size_t>(cosa.pagina) + 1];
        for (std::size_t p = 1; p < m_inizio.size(); ++p) m_inizio[p] += m_inizio[p - 1];
        m_indici.resize(m_inizio.back());
        std::vector<std::size_t> prossimo(m_inizio.begin(), m_inizio.end() - 1);
        for (std::size_t i = 0; i < cose.size(); ++i) {
            if (sua(cose[i]))
                m_indici[prossimo[static_cast<std::size_t>(cose[i].pagina)]++] =
                    static_cast<std::uint32_t>(i);
        }
    }
    std::span<const std::uint32_t> Di(int pagina) const {
        const auto p = static_cast<std::size_t>(pagina);
        return std::span<const std::uint32_t>(m_indici).subspan(m_inizio[p],
                                                                m_inizio[p + 1] - m_inizio[p]);
    }

  private:
    std::vector<std::size_t> m_inizio;
    std::vector<std::uint32_t> m_indici;
};

std::string Adesso() {
    const std::time_t ora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&ora, &utc);
    char testo[32];
    std::strftime(testo, sizeof testo, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return testo;
}

}  // namespace

namespace {

// The two sides of a document, `scrivi(Lato)` of each: the correction in a thread of its own.
template <typename Scrivi>
std::pair<std::string, std::string> AffiancaILati(const Scrivi& scrivi) {
    std::future<std::string> correzione = std::async(std::launch::async, scrivi, Lato::Correzione);
    std::string fogli = scrivi(Lato::Scheda);
    return {std::move(fogli), correzione.get()};
}

}  // namespace

std::pair<std::string, std::string> PdfDellaCoppia(const Pagine& fogli, const Pagine& risposte,
                                                   const std::string& creato) {
    const std::string data = creato.empty() ? Adesso() : creato;
    return AffiancaILati([&fogli, &risposte, &data](Lato quale) {
        return PdfDi(quale == Lato::Scheda ? fogli : risposte, data);
    });
}

std::pair<std::string, std::string> PdfDeiLati(const ImpaginaLato& impagina,
                                               const std::string& creato, const char* famiglia) {
    const std::string data = creato.empty() ? Adesso() : creato;
    // The measure's tables are not for two threads: one each.
    return AffiancaILati([&impagina, &data, famiglia](Lato quale) {
        const MisuraCairo misura(famiglia);
        return PdfDi(impagina(quale, misura), data);
    });
}

namespace {

// The PDF of every page of `pagine`.
std::string PdfDellePagine(const Pagine& pagine, const PerPagina& lineePerPagina,
                           const PerPagina& scrittePerPagina, const std::string& creato) {
    std::string pdf;
    cairo_surface_t* superficie = cairo_pdf_surface_create_for_stream(
        Accoda, &pdf, kLarghezzaA4 * kPuntiPerMm, kAltezzaA4 * kPuntiPerMm);
    cairo_pdf_surface_set_metadata(superficie, CAIRO_PDF_METADATA_CREATOR, "schede");
    cairo_pdf_surface_set_metadata(superficie, CAIRO_PDF_METADATA_CREATE_DATE, creato.c_str());
    cairo_t* cr = cairo_create(superficie);
    cairo_scale(cr, kPuntiPerMm, kPuntiPerMm);  // draw in millimetres
    cairo_set_tolerance(cr, kTolleranza);
    cairo_font_options_t* opzioni = cairo_comune::Opzioni();
    cairo_set_font_options(cr, opzioni);
    const char* famiglia = pagine.carattere.empty() ? kCarattereStampa : pagine.carattere.c_str();
    Glifi facce[2] = {Glifi(false, famiglia), Glifi(true, famiglia)};
    std::vector<cairo_glyph_t> glifi;

    for (int p = 0; p < pagine.quante; ++p) {
        DisegnaLinee(cr, pagine.linee, lineePerPagina.Di(p));
        cairo_set_source_rgb(cr, 0, 0, 0);
        // cairo 1.16 writes the font's widths cut to thousandths of an em but goes on from
        // a glyph to the next with the exact advance, so a reader drifts along a line by up
        // to a third of a point. It places a glyph afresh, from the line's origin, whenever
        // the baseline moves by more than a thousandth of an em: a run that a reader would
        // find more than kRitardoMassimo behind its place moves to the other of two baselines
        // a little more than that apart (0.02 pt at 14 points, far below what ink shows), so
        // each run of the layout starts where it should and any drift stays within its run.
        // Runs of a few glyphs, as the digits on squares, share a placing; where cairo places
        // a glyph afresh of its own accord (see Corsa) the drift is gone without a move. The
        // whole page then goes in one call per font.
        cairo_font_face_t* faccia = nullptr;
        double dimensione = -1;
        bool abbassata = false;
        double linea = -1;   // the baseline cairo is on
        double ritardo = 0;  // the reader's, in mm, since cairo last placed a glyph afresh
        Corsa corsa;
        bool latino = true;  // the subset of the last glyph
        const auto posa = [&] {
            if (!glifi.empty()) cairo_show_glyphs(cr, glifi.data(), static_cast<int>(glifi.size()));
            glifi.clear();
        };
        for (const std::uint32_t i : scrittePerPagina.Di(p)) {
            const Scritta& scritta = pagine.scritte[i];
            Glifi& serve = facce[scritta.grassetto ? 1 : 0];
            const double misura = scritta.punti * kMmPerPunto;
            if (serve.Faccia() != faccia || misura != dimensione) {
                posa();
                if (misura != dimensione) {
                    corsa.NuovaDimensione();
                } else {
                    corsa.NuovaFaccia();
                }
                faccia = serve.Faccia();
                dimensione = misura;
                cairo_set_font_face(cr, faccia);
                cairo_set_font_size(cr, dimensione);
            }
            const auto [latinoPrimo, latinoUltimo] = LatiniAiCapi(scritta.testo);
            if (latinoPrimo != latino) corsa.NuovaFaccia();
            latino = latinoUltimo;
            const double scarto = kRiallineamento * dimensione;
            double y = scritta.y + (abbassata ? scarto : 0.0);
            const bool riga = std::abs(y - linea) > 2 * scarto;  // another line
            bool daCapo = riga || corsa.DaCapo(scritta.x, dimensione);
            if (!daCapo && ritardo > kRitardoMassimo * dimensione) {
                abbassata = !abbassata;
                y = scritta.y + (abbassata ? scarto : 0.0);
                daCapo = true;
            }
            if (daCapo) ritardo = 0;  // cairo goes there afresh
            linea = y;
            const std::size_t prima = glifi.size();
            const double fine = serve.Posa(scritta.testo, scritta.x, y, dimensione, glifi);
            corsa.Posati(daCapo, scritta.x, fine, glifi.size() - prima);
            ritardo += Ritardo(serve, scritta.testo) * dimensione;
        }
        posa();
        cairo_show_page(cr);
    }

    cairo_font_options_destroy(opzioni);
    const bool riuscito = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(superficie);
    const bool finito = cairo_surface_status(superficie) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(superficie);
    if (!riuscito || !finito) return {};
    return pdf;
}

}  // namespace

std::string PdfDi(const Pagine& pagine, const std::string& creato) {
    const std::string data = creato.empty() ? Adesso() : creato;
    return PdfDellePagine(pagine, PerPagina(pagine.linee, pagine.quante),
                          PerPagina(pagine.scritte, pagine.quante), data);
}

}  // namespace schede::pagine
