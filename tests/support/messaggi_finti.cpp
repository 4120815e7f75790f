// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/messaggi_finti.h"

namespace schede::test {

void MessaggiFinti::Informazione(QWidget* padre, const QString& titolo, const QString& testo) {
    richieste.push_back({false, padre, titolo, testo});
}

// The box is recorded before the answer is given, and `risposta` is not used up: it answers every
// later question until the test changes it.
bool MessaggiFinti::Domanda(QWidget* padre, const QString& titolo, const QString& testo) {
    richieste.push_back({true, padre, titolo, testo});
    return risposta;
}

}  // namespace schede::test
