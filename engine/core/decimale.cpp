// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/decimale.h"

#include <cmath>

namespace schede {

// Rounding absorbs the double's binary error: 0.1 + 0.2 becomes exactly 300 thousandths.
Decimale Decimale::daDouble(double valore) {
    return daMillesimi(static_cast<std::int64_t>(std::llround(valore * 1000.0)));
}

}  // namespace schede
