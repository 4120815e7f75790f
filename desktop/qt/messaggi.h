// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Message boxes behind an interface, so that tests answer them without a person.

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace schede {

/// The title of every message box of the program.
inline const QString kTitoloProgramma = QStringLiteral("Calimoro di matematica - numeri decimali");

/// The program's message boxes.
class Messaggi {
  public:
    virtual ~Messaggi() = default;
    /// An information box with a single "OK" button.
    virtual void Informazione(QWidget* padre, const QString& titolo, const QString& testo) = 0;
    /// A question box with "Sì" (the default) and "No"; true when the answer is Sì.
    virtual bool Domanda(QWidget* padre, const QString& titolo, const QString& testo) = 0;
};

/// The message boxes in use: Qt's own, unless a test has put others with ImpostaMessaggi.
Messaggi& MessaggiInUso();
/// Puts `messaggi` in use (nullptr: back to Qt's own). The caller keeps ownership.
void ImpostaMessaggi(Messaggi* messaggi);

/// The boxes Qt's own message boxes show, not yet shown (CR LF in `testo` breaks the line).
std::unique_ptr<QMessageBox> ScatolaInformazione(QWidget* padre, const QString& titolo,
                                                 const QString& testo);
std::unique_ptr<QMessageBox> ScatolaDomanda(QWidget* padre, const QString& titolo,
                                            const QString& testo);

}  // namespace schede
