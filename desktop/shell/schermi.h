// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's screens besides the worksheet windows: the start screen, the main menu and
// the five area menus. Each moves on by showing the next screen and closing itself.

#include <QString>

#include "desktop/window/form_stampa.h"
#include "desktop/window/schermo.h"
#include "engine/exercises/finestre.h"

namespace schede {

/// The start screen, shown once per run.
class FormAvvio : public Schermo {
    Q_OBJECT
  public:
    FormAvvio();

  private:
    void Avvio();
};

/// The main menu: the five areas, the about box and the only way out of the program.
class FormMenu : public Schermo {
    Q_OBJECT
  public:
    FormMenu();

  protected:
    void ChiusuraRichiesta() override;

  private:
    void Esci();
};

/// One of the five area menus, as its area's entry of the catalogue describes it.
class FormMenuArea : public Schermo {
    Q_OBJECT
  public:
    explicit FormMenuArea(const FinestraStampa& area);
    const FinestraStampa& Area() const { return m_area; }

  private:
    void Esercizio(const VoceCatalogo& voce);

    const FinestraStampa& m_area;
};

/// What the worksheet window of `area` is given: its name, colour and dispatch table.
ConfigurazioneStampa ConfigurazioneDi(const FinestraStampa& area);
/// The worksheet window of `area`; its "Esci" goes back to the area's menu.
FormStampa* CreaFinestraStampa(const FinestraStampa& area);
/// The worksheet window of a kept sheet's area (which must exist), showing the sheet once
/// shown itself.
FormStampa* ApriSchedaSalvata(const SchedaSalvata& scheda, bool inAnteprima = false);
/// What "Anteprima" of a worksheet window does: opens the preview of its sheet over it.
void ApriAnteprima(FormStampa& finestra);

struct FunzioniAnteprima;
/// Where "Anteprima" takes the preview's module from (nullptr and a reason when it cannot).
using CaricaAnteprima = const FunzioniAnteprima* (*)(QString* perche);
/// Tests put in a module that does not load; nullptr gives back the real one.
void ImpostaCaricaAnteprima(CaricaAnteprima carica);

}  // namespace schede

namespace schede {
/// The one screen open now (visible and not closing), or nullptr.
Schermo* SchermoAperto();
}  // namespace schede
