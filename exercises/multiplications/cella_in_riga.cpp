// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/multiplications/cella_in_riga.h"

#include <string>

#include "engine/core/maschere.h"

namespace schede {
namespace {

// Writes a row exercise as two texts, worksheet and correction, that share one beginning up to the
// equals sign. Only the first operand is padded.
std::string Scritto(Decimale valore) {
    return Formatta(valore, maschera::InteraRaggruppata, maschera::DecimaleRaggruppataLarga);
}

}  // namespace

Cella CellaInRiga(Decimale primo, std::string_view segno, Decimale secondo, Decimale risultato) {
    std::string inizio = Allinea(Scritto(primo), 4);
    inizio.append(" ").append(segno).append(" ").append(Scritto(secondo)).append(" = ");
    // inizio already ends with a space, so the blank stands two spaces after the equals sign.
    return Cella{inizio + " ________", inizio + Scritto(risultato)};
}

}  // namespace schede
