#include "exercises/powers_of_ten/potenze_di_dieci.h"

namespace schede {

TabellaGeneratori GeneratoriMoltiplicazioni() { return {}; }

TabellaGeneratori GeneratoriDivisioni() { return {}; }

}  // namespace schede
