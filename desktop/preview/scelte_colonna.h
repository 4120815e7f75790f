// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preview's choices for the layout "in colonna": where the signs go, the squares' side,
// the names of the columns, the carries' row and the zeros that even the decimals. Each change
// lays the pages out again at once.

#include <QGroupBox>

#include "engine/layout/scelte_pagina.h"

class QCheckBox;
class QComboBox;

namespace schede {

class ScelteColonna : public QGroupBox {
    Q_OBJECT
  public:
    explicit ScelteColonna(QWidget* genitore = nullptr);

    /// `scelte` with the choices of this box.
    pagine::SceltePagina Applica(pagine::SceltePagina scelte) const;
    /// Shows the column choices of `scelte`, without laying the pages out: a squares' side not
    /// on offer shows the default.
    void Mostra(const pagine::SceltePagina& scelte);
    /// High legibility writes on 10 mm squares whatever is chosen: the squares' choice is
    /// greyed out while it is on.
    void QuadrettiFissati(bool fissati);

  signals:
    void Cambiate();

  private:
    QComboBox* m_segni = nullptr;
    QComboBox* m_quadretti = nullptr;
    QCheckBox* m_nomi = nullptr;
    QCheckBox* m_riporti = nullptr;
    QCheckBox* m_pareggia = nullptr;
};

}  // namespace schede
