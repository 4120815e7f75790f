#include "exercises/numbers/numeri.h"

namespace schede {

TabellaGeneratori GeneratoriNumeri() { return {}; }

}  // namespace schede
