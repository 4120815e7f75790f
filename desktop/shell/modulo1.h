// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's start-up, its about box, and what every screen shares for the whole run: the
// one random source and the printing service.

#include <QString>

#include "desktop/qt/messaggi.h"

class QWidget;

namespace schede {

class SorgenteCasuale;
class ServizioStampa;

/// Seeds the program's random source from the clock and shows the start screen.
void AvviaProgramma();
/// The same for a program opened on a kept sheet (a double click on a `.scheda` file): its
/// area's worksheet window with the sheet, or, when the file cannot be opened, the start
/// screen with a message that says why.
void AvviaConScheda(const QString& percorso);

/// Qt's own texts (dialogs, context menus) in Italian from now on. The start screen shows none,
/// so the program loads them as it leaves it.
void CaricaTraduzioniQt();

/// The about box's text: the author's name, a rule and the e-mail address, CR LF between them.
QString TestoInformazioni();
/// Shows the about box over `padre`.
void MostraInformazioni(QWidget* padre = nullptr);

/// The random source every worksheet window draws from: the program's one clock-seeded
/// source, unless a test has put another with ImpostaCaso.
SorgenteCasuale& CasoInUso();
/// Puts `caso` in use (nullptr: back to the program's own). The caller keeps ownership.
void ImpostaCaso(SorgenteCasuale* caso);

/// The printing service the worksheet windows get (nullptr: printing does nothing).
ServizioStampa* StampaInUso();
/// Puts `stampa` in use. The caller keeps ownership.
void ImpostaStampa(ServizioStampa* stampa);

/// Ends the program at once, closing every window.
void EsciDalProgramma();

}  // namespace schede
