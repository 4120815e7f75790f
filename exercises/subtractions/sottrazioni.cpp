#include "exercises/subtractions/sottrazioni.h"

namespace schede {

TabellaGeneratori GeneratoriSottrazioni() { return {}; }

}  // namespace schede
