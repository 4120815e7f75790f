#include "engine/drawing/misura_cairo.h"

#include <cairo.h>

#include <string>

#include "engine/drawing/cairo_comune.h"
#include "engine/layout/intestazione.h"

namespace schede::pagine {

// Scaled fonts are made at the size in millimetres, so that advances come out in millimetres.
struct MisuraCairo::Caratteri {
    cairo_font_face_t* faccia = cairo_comune::Faccia(false);
    cairo_font_options_t* opzioni = cairo_comune::Opzioni();
    std::map<double, cairo_scaled_font_t*> perPunti;

    ~Caratteri() {
        for (auto& [punti, font] : perPunti) cairo_scaled_font_destroy(font);
        cairo_font_options_destroy(opzioni);
        cairo_font_face_destroy(faccia);
    }

    cairo_scaled_font_t* A(double punti) {
        auto trovato = perPunti.find(punti);
        if (trovato != perPunti.end()) return trovato->second;
        cairo_matrix_t dimensione;
        cairo_matrix_t identita;
        cairo_matrix_init_scale(&dimensione, punti * kMmPerPunto, punti * kMmPerPunto);
        cairo_matrix_init_identity(&identita);
        cairo_scaled_font_t* font =
            cairo_scaled_font_create(faccia, &dimensione, &identita, opzioni);
        return perPunti.emplace(punti, font).first->second;
    }
};

MisuraCairo::MisuraCairo() : m_caratteri(std::make_unique<Caratteri>()) {}

MisuraCairo::~MisuraCairo() = default;

double MisuraCairo::Larghezza(std::string_view testo, double punti) const {
    const std::string zero(testo);  // cairo wants a terminated string
    cairo_text_extents_t estensione;
    cairo_scaled_font_text_extents(m_caratteri->A(punti), zero.c_str(), &estensione);
    return estensione.x_advance;
}

}  // namespace schede::pagine
