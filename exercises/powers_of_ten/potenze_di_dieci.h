#pragma once

#include "engine/core/nuova_scheda.h"

namespace schede {

/// The dispatch table of the window (entry i: Tipo i + 1).
TabellaGeneratori GeneratoriMoltiplicazioni();

/// The dispatch table of the window (entry i: Tipo i + 1).
TabellaGeneratori GeneratoriDivisioni();

}  // namespace schede
