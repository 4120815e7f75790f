// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drawing/pdf_cairo.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <chrono>
#include <ctime>
#include <future>
#include <vector>

#include "engine/drawing/cairo_comune.h"
#include "engine/drawing/glifi.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

namespace {

constexpr double kPuntiPerMm = 72.0 / 25.4;
// In ems: just over the baseline shift at which cairo places a glyph afresh (see below).
constexpr double kRiallineamento = 0.0015;

cairo_status_t Accoda(void* destinazione, const unsigned char* dati, unsigned int quanti) {
    static_cast<std::string*>(destinazione)->append(reinterpret_cast<const char*>(dati), quanti);
    return CAIRO_STATUS_SUCCESS;
}

void Colore(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                         (rgb & 0xff) / 255.0);
}

// The indices of the lines and texts of each page, in their order.
template <typename T>
std::vector<std::vector<std::size_t>> PerPagina(const std::vector<T>& cose, int pagine) {
    std::vector<std::vector<std::size_t>> indici(static_cast<std::size_t>(pagine));
    for (std::size_t i = 0; i < cose.size(); ++i) {
        if (cose[i].pagina >= 0 && cose[i].pagina < pagine)
            indici[static_cast<std::size_t>(cose[i].pagina)].push_back(i);
    }
    return indici;
}

std::string Adesso() {
    const std::time_t ora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&ora, &utc);
    char testo[32];
    std::strftime(testo, sizeof testo, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return testo;
}

}  // namespace

std::pair<std::string, std::string> PdfDellaCoppia(const Pagine& fogli, const Pagine& risposte,
                                                   const std::string& creato) {
    const std::string data = creato.empty() ? Adesso() : creato;
    std::future<std::string> secondo =
        std::async(std::launch::async, [&risposte, &data] { return PdfDi(risposte, data); });
    std::string primo = PdfDi(fogli, data);
    return {std::move(primo), secondo.get()};
}

std::string PdfDi(const Pagine& pagine, const std::string& creato) {
    std::string pdf;
    cairo_surface_t* superficie = cairo_pdf_surface_create_for_stream(
        Accoda, &pdf, kLarghezzaA4 * kPuntiPerMm, kAltezzaA4 * kPuntiPerMm);
    cairo_pdf_surface_set_metadata(superficie, CAIRO_PDF_METADATA_CREATOR, "schede");
    cairo_pdf_surface_set_metadata(superficie, CAIRO_PDF_METADATA_CREATE_DATE,
                                   creato.empty() ? Adesso().c_str() : creato.c_str());
    cairo_t* cr = cairo_create(superficie);
    cairo_scale(cr, kPuntiPerMm, kPuntiPerMm);  // draw in millimetres
    cairo_font_options_t* opzioni = cairo_comune::Opzioni();
    cairo_set_font_options(cr, opzioni);
    Glifi facce[2] = {Glifi(false), Glifi(true)};
    std::vector<cairo_glyph_t> glifi;

    const auto lineePerPagina = PerPagina(pagine.linee, pagine.quante);
    const auto scrittePerPagina = PerPagina(pagine.scritte, pagine.quante);
    for (int p = 0; p < pagine.quante; ++p) {
        const auto indice = static_cast<std::size_t>(p);
        for (std::size_t i : lineePerPagina[indice]) {
            const Linea& linea = pagine.linee[i];
            Colore(cr, linea.colore);
            cairo_set_line_width(cr, linea.spessore);
            cairo_move_to(cr, linea.x1, linea.y1);
            cairo_line_to(cr, linea.x2, linea.y2);
            cairo_stroke(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        // cairo 1.16 writes the font's widths cut to thousandths of an em but goes on from
        // a glyph to the next with the exact advance, so a reader drifts along a line by up
        // to a third of a point. It places a glyph afresh, from the line's origin, whenever
        // the baseline moves by more than a thousandth of an em: every other run is lowered
        // by a little more than that (0.02 pt at 14 points, far below what ink shows), so each
        // run of the layout starts where it should and any drift stays within its run. The
        // whole page then goes in one call per font.
        cairo_font_face_t* faccia = nullptr;
        double dimensione = -1;
        bool abbassata = false;
        const auto posa = [&] {
            if (!glifi.empty()) cairo_show_glyphs(cr, glifi.data(), static_cast<int>(glifi.size()));
            glifi.clear();
        };
        for (std::size_t i : scrittePerPagina[indice]) {
            const Scritta& scritta = pagine.scritte[i];
            Glifi& serve = facce[scritta.grassetto ? 1 : 0];
            const double misura = scritta.punti * kMmPerPunto;
            if (serve.Faccia() != faccia || misura != dimensione) {
                posa();
                faccia = serve.Faccia();
                dimensione = misura;
                cairo_set_font_face(cr, faccia);
                cairo_set_font_size(cr, dimensione);
            }
            abbassata = !abbassata;
            const double y = scritta.y + (abbassata ? kRiallineamento * dimensione : 0.0);
            serve.Posa(scritta.testo, scritta.x, y, dimensione, glifi);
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

}  // namespace schede::pagine
