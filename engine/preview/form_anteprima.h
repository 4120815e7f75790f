// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preview window: the pages of a worksheet window's sheet, or of a set of different
// sheets of its kind, as they will print, with the choice of layout, the printer and copies,
// and the whole set as two PDF files. An ordinary desktop window over the worksheet window,
// which it leaves as it was.

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/scheda.h"
#include "engine/layout/impaginazioni.h"
#include "engine/preview/documento.h"
#include "engine/preview/insieme_schede.h"
#include "engine/preview/scheda_della_finestra.h"

class QButtonGroup;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;

namespace schede {

class FormAnteprima : public QWidget {
    Q_OBJECT
  public:
    /// A window over `sopra`, modal to it, destroyed when closed.
    FormAnteprima(SchedaDellaFinestra finestra, QWidget* sopra);
    ~FormAnteprima() override;

    /// The sheets shown now: the window's, then the others of the set.
    std::span<const Scheda> Schede();

  private:
    Impaginazione Scelta() const;
    pagine::Lato Mostrato() const;
    Documento DocumentoDi(pagine::Lato lato);
    void Aggiorna();
    void Stampa(pagine::Lato lato);
    void Salva();

    InsiemeSchede m_insieme;
    std::string m_testoScheda;
    bool m_modificata;
    int m_punti;
    std::optional<Documento> m_mostrato;

    std::unique_ptr<QPrinter> m_stampante;
    QPrintPreviewWidget* m_pagine = nullptr;
    QButtonGroup* m_impaginazione = nullptr;
    QButtonGroup* m_mostra = nullptr;
    QSpinBox* m_quante = nullptr;
    QLabel* m_esito = nullptr;
};

}  // namespace schede
