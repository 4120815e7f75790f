// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's screens besides the worksheet windows: the start screen, the main menu and
// the five area menus. Each moves on by showing the next screen and closing itself.

#include "engine/window/schermo.h"
#include "shell/catalogo.h"

namespace schede {

class FormStampa;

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

/// One of the five area menus, as its entry of the catalogue describes it.
class FormMenuArea : public Schermo {
    Q_OBJECT
  public:
    explicit FormMenuArea(const MenuArea& menu);
    const MenuArea& Menu() const { return m_menu; }

  private:
    void Esercizio(const VoceCatalogo& voce);

    const MenuArea& m_menu;
};

/// The area menu named `nome` (nullptr for an unknown name).
Schermo* CreaMenuArea(std::string_view nome);
/// The worksheet window the exercise buttons of `menu` open; its "Esci" goes back to `menu`.
FormStampa* CreaFinestraStampa(const MenuArea& menu);

}  // namespace schede

namespace schede {
/// The one screen open now (visible and not closing), or nullptr.
Schermo* SchermoAperto();
}  // namespace schede
