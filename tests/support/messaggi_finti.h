// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Message boxes for tests: they answer from a script and remember every box asked for.

#include <QString>
#include <QWidget>
#include <vector>

#include "desktop/qt/messaggi.h"

namespace schede::test {

/// Answers every question with `risposta` and keeps every box asked for, in order. Put in use
/// with ImpostaMessaggi; the test keeps ownership.
class MessaggiFinti final : public Messaggi {
  public:
    struct Richiesta {
        bool domanda;
        QWidget* padre;
        QString titolo;
        QString testo;
    };

    void Informazione(QWidget* padre, const QString& titolo, const QString& testo) override;
    bool Domanda(QWidget* padre, const QString& titolo, const QString& testo) override;

    bool risposta = false;
    std::vector<Richiesta> richieste;
};

}  // namespace schede::test
