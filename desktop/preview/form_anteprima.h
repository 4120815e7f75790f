// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preview window: the pages of a worksheet window's sheet, or of a set of different
// sheets of its kind, as they will print, with the choice of layout, the printer and copies,
// and the whole set as two PDF files. An ordinary desktop window over the worksheet window,
// which it leaves as it was.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "desktop/preview/documento.h"
#include "desktop/preview/insieme_schede.h"
#include "desktop/preview/scheda_della_finestra.h"
#include "engine/core/scheda.h"
#include "engine/layout/impaginazioni.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QSpinBox;

namespace schede {

class ScelteColonna;
class VistaPagine;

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
    /// The page choices of the layout chosen: the size, and the column layout's own.
    pagine::SceltePagina Scelte() const;
    pagine::Lato Mostrato() const;
    pagine::ModoDivisione Divisione() const;
    /// The side `lato` of the sheets shown now in the layout chosen, laid out the first time
    /// it is asked for and kept for the next.
    std::shared_ptr<const Documento> DocumentoDi(pagine::Lato lato);
    void Aggiorna();
    /// The pages with the zoom's controls above them.
    QLayout* Ingrandimento();
    void Stampa(pagine::Lato lato);
    void Salva();
    // The choices for a class's sheets (scelte_alunni.cpp).
    /// The carrying choice, for a kind that offers it; null otherwise.
    QGroupBox* CorniceCambi();
    /// The notices under the choices: how many exercises a row holds when fewer than chosen,
    /// and the pages of each sheet.
    QWidget* Avvisi();
    /// "Correzioni compatte": the corrections as one key of the whole set.
    QWidget* SceltaCompatte();
    bool Compatte() const;
    /// "Alta leggibilità" for the tidy and the column layouts, or why it cannot be had.
    QWidget* SceltaLeggibilita();
    bool Leggibile() const;
    /// Whether the layout shown can be set with high legibility.
    bool LeggibileQui() const;
    /// The page choices of the pages on show.
    pagine::SceltePagina SceltePagine() const;
    /// Every page choice as its control shows it, whether the layout takes it or not.
    pagine::SceltePagina SceltePresenti() const;
    /// Shows `scelte` on the controls without laying the pages out; high legibility stays off
    /// where it cannot be had.
    void MostraScelte(const pagine::SceltePagina& scelte);
    /// The carrying the preview opens with: the window's, or for a sheet the window drew
    /// "come capita" and that is neither edited nor opened from a file, the one last chosen
    /// in this area's preview that the kind can meet.
    Cambi CambiIniziali() const;
    void AggiornaAvvisi();
    Cambi CambiScelti() const;
    /// The set drawn with the carrying chosen: the window's own with its choice, a set drawn
    /// afresh, its first sheet too, with another.
    InsiemeSchede& Insieme();

    SchedaDellaFinestra m_finestra;
    std::array<std::unique_ptr<InsiemeSchede>, 3> m_insiemi;
    /// "Salva scheda…" and "Apri scheda…" (form_anteprima_schede.cpp).
    QWidget* BottoniScheda();
    void SalvaScheda();
    void ApriScheda();
    /// The layout and number of sheets of a set opened from a file.
    void MostraSerieAperta(bool aperta);

    std::optional<SchedaSalvata> m_conservata;
    std::string m_descrizione;
    TipiDellArea m_tipi;
    std::function<void(const SchedaSalvata&)> m_apriScheda;
    std::string m_testoScheda;
    bool m_modificata;
    int m_punti;

    struct Chiave {
        Impaginazione impaginazione;
        pagine::Lato lato;
        int quante;
        pagine::SceltePagina scelte;
        Cambi cambi;
        bool operator==(const Chiave&) const = default;
    };
    // The sides laid out so far, the latest used last.
    std::vector<std::pair<Chiave, std::shared_ptr<const Documento>>> m_fatti;
    std::shared_ptr<const Documento> m_mostrato;

    VistaPagine* m_pagine = nullptr;
    QLabel* m_ingrandimento = nullptr;
    QButtonGroup* m_impaginazione = nullptr;
    ScelteColonna* m_colonna = nullptr;
    QButtonGroup* m_mostra = nullptr;
    QButtonGroup* m_divisione = nullptr;
    QGroupBox* m_corniceDivisione = nullptr;
    QSpinBox* m_quante = nullptr;
    QButtonGroup* m_cambi = nullptr;
    QLabel* m_perRiga = nullptr;
    QCheckBox* m_compatte = nullptr;
    QCheckBox* m_leggibile = nullptr;
    QLabel* m_pagineScheda = nullptr;
    QLabel* m_esito = nullptr;
};

}  // namespace schede
