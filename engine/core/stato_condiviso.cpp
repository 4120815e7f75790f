// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/stato_condiviso.h"

namespace schede {

StatoCondiviso& Modulo1() {
    static StatoCondiviso stato;
    return stato;
}

}  // namespace schede
