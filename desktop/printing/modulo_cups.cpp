// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/printing/modulo_cups.h"

#include "desktop/qt/modulo.h"

namespace schede {

// Fills a table with the four functions of the schede_cups library, handing the loading, the
// version to match and the failure reason to the shared module loader.
const FunzioniCups* ModuloCups(QString* perche) {
    return FunzioniDelModulo<FunzioniCups>(
        {"libschede_cups.so", "schede_cups_versione", SCHEDE_CUPS_VERSIONE},
        [](FunzioniDa& da, FunzioniCups& funzioni) {
            // The chain stops at the first name that cannot be taken, so success means all four.
            return da.Prendi("schede_cups_cerca", funzioni.cerca) &&
                   da.Prendi("schede_cups_stampa", funzioni.stampa) &&
                   da.Prendi("schede_cups_server", funzioni.server) &&
                   da.Prendi("schede_cups_usa_server", funzioni.usa_server);
        },
        perche);
}

}  // namespace schede
