// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/preview/modulo_anteprima.h"

#include "desktop/qt/modulo.h"

namespace schede {

// Hands the module loader the library's name, its version symbol and the version expected, with a
// step that looks up the one entry point by name.
const FunzioniAnteprima* ModuloAnteprima(QString* perche) {
    return FunzioniDelModulo<FunzioniAnteprima>(
        {"libschede_anteprima.so", "schede_anteprima_versione", SCHEDE_ANTEPRIMA_VERSIONE},
        [](FunzioniDa& da, FunzioniAnteprima& funzioni) {
            return da.Prendi("schede_anteprima_apri", funzioni.apri);
        },
        perche);
}

}  // namespace schede
