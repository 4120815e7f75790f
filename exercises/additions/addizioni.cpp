#include "exercises/additions/addizioni.h"

namespace schede {

TabellaGeneratori GeneratoriAddizioni() { return {}; }

}  // namespace schede
