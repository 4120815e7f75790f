// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A command button as the screens draw it: its caption centred and wrapped within the button,
// and, for the buttons that have one, a small picture above the caption.

#include <QIcon>
#include <QPushButton>

namespace schede {

class Bottone : public QPushButton {
    Q_OBJECT
  public:
    /// A button named `nome` (its objectName) with `didascalia` as caption and accessible name.
    Bottone(const QString& nome, const QString& didascalia, QWidget* padre,
            const QIcon& figura = QIcon());

    /// The side of the picture as drawn: iconSize(), less where the caption needs the room
    /// (0 without a picture).
    int LatoFigura() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QRect AreaContenuto() const;
    QRect AreaTesto(const QRect& contenuto) const;
};

}  // namespace schede
