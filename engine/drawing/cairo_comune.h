// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the cairo measure and the cairo writer must share so that widths match what is drawn:
// the font face and the font options. Private to this room.

#include <cairo.h>

#include "engine/drawing/carattere.h"

namespace schede::pagine::cairo_comune {

/// A new reference to the font face of `famiglia` (the printer's unless told), regular or
/// bold (cairo caches the faces).
inline cairo_font_face_t* Faccia(bool grassetto, const char* famiglia = kCarattereStampa) {
    return cairo_toy_font_face_create(
        famiglia, CAIRO_FONT_SLANT_NORMAL,
        grassetto ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

/// Unhinted outlines and unrounded advances, as a vector surface draws them.
inline cairo_font_options_t* Opzioni() {
    cairo_font_options_t* opzioni = cairo_font_options_create();
    cairo_font_options_set_hint_style(opzioni, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opzioni, CAIRO_HINT_METRICS_OFF);
    return opzioni;
}

}  // namespace schede::pagine::cairo_comune
