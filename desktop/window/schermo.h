// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every screen of the program is: full screen, without border or title bar, one colour
// behind fixed controls, destroyed when closed. Moving on shows the next screen first and
// then closes this one, so exactly one screen is open at any time.

#include <QColor>
#include <QFont>
#include <QWidget>

#include "desktop/window/twips.h"

class QLabel;

namespace schede {

class Bottone;

/// A font of the screens: a Windows name (pinned by FissaSostituzioniCaratteri), points.
QFont Carattere(const QString& nome, double punti, bool grassetto = false, bool corsivo = false);

class Schermo : public QWidget {
    Q_OBJECT
  public:
    /// A screen named `nome` (its objectName) with background `sfondo`.
    Schermo(const QString& nome, const QColor& sfondo);

    /// Shows the screen over the whole of its monitor, also where no window manager runs.
    void Mostra();
    /// Shows `prossimo`, then closes (and so destroys) this screen.
    void PassaA(Schermo* prossimo);

    /// The pixels of a place in twips on this screen's monitor.
    QRect DaTwips(const Twips& posto) const;

    /// A label at `posto`, its caption also its accessible name.
    QLabel* Etichetta(const QString& nome, const QString& didascalia, const Twips& posto,
                      const QFont& carattere, QWidget* padre = nullptr);
    /// A command button at `posto`.
    Bottone* Pulsante(const QString& nome, const QString& didascalia, const Twips& posto,
                      const QFont& carattere, const QIcon& figura = QIcon(),
                      QWidget* padre = nullptr);

  protected:
    /// Leaves this screen out of the desktop's task bar and pager when it is shown.
    void TogliDallaBarra() { m_fuoriDallaBarra = true; }

    /// A close asked by the window system (not by the program): the screens ignore it, since
    /// the program is left only from the main menu. The main menu answers it with its question.
    virtual void ChiusuraRichiesta() {}
    void closeEvent(QCloseEvent* evento) override;

  private:
    bool m_fuoriDallaBarra = false;
};

}  // namespace schede
