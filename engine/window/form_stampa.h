// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet window: one sheet of one exercise type, with the rows, columns and font size
// options, a new sheet, the two print buttons and the way back to the area menu. The five
// windows of the program are this one design with five configurations, which the program
// hands in.

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

#include "engine/core/cambi.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/scheda.h"
#include "engine/window/schermo.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace schede {

class Bottone;
class CasellaTesto;
class ServizioStampa;

/// What tells one worksheet window from another.
struct ConfigurazioneStampa {
    QString nome;                  ///< objectName
    QColor sfondo;                 ///< background colour
    TabellaGeneratori generatori;  ///< the window's dispatch table
    /// Per kind, in the order of Tipo, the carrying choices it offers; empty: none.
    std::span<const CambiPossibili> cambi{};
};

/// How many characters the teacher may type into a sheet box (a line break counts two).
inline constexpr int kLimiteTesto = 64000;

class FormStampa : public Schermo {
    Q_OBJECT
  public:
    /// `caso` and `stato` are the program's (they outlive the window); `stampa` may be null, and
    /// then the print buttons and "Salva PDF" do nothing. `tornaAlMenu` shows the area menu that
    /// "Esci" returns to; the window closes itself right after.
    FormStampa(const ConfigurazioneStampa& configurazione, SorgenteCasuale& caso,
               StatoCondiviso& stato, ServizioStampa* stampa, std::function<void()> tornaAlMenu);
    ~FormStampa() override;

    TabellaGeneratori Generatori() const { return m_generatori; }
    /// The sheet as last built (the worksheet text before any edit, and the correction).
    const Scheda& Testi() const { return m_testi; }
    /// The worksheet text as it stands now, the teacher's edits included.
    std::string TestoScheda() const;
    SorgenteCasuale& Caso() const { return m_caso; }
    const StatoCondiviso& Stato() const { return m_stato; }
    /// The carrying chosen for the window's sheet.
    Cambi CambiScelti() const { return m_cambi; }
    /// The carrying choices the window's kind offers.
    CambiPossibili CambiPossibiliDelTipo() const;

    /// What "Anteprima" does: the program hands in the opening of its preview window (the
    /// window itself knows nothing of it); without one the button does nothing.
    void ImpostaAnteprima(std::function<void(FormStampa&)> apri) { m_anteprima = std::move(apri); }

    /// Builds a new sheet of the type in Tipo into both boxes.
    void NuovaScheda();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void Attiva();
    void SceltaRighe(int indice);
    void SceltaColonne(int indice);
    void SceltaCarattere(int indice);
    /// The "Cambi" frame beside the other choices, for a kind that offers it (cambi_finestra.cpp).
    void PreparaCambi();
    void StampaScheda();
    void StampaCorrezione();
    void Esci();

    QButtonGroup* Opzioni(QGroupBox* cornice, const QString& nome, const QStringList& didascalie,
                          std::span<const Twips> posti, std::size_t scelta);

    SorgenteCasuale& m_caso;
    StatoCondiviso& m_stato;
    ServizioStampa* m_stampa;
    std::function<void()> m_tornaAlMenu;
    std::function<void(FormStampa&)> m_anteprima;
    TabellaGeneratori m_generatori;
    std::span<const CambiPossibili> m_cambiPossibili;
    Cambi m_cambi = Cambi::Qualsiasi;
    Scheda m_testi;
    bool m_attivata = false;

    CasellaTesto* m_txtCD = nullptr;
    CasellaTesto* m_textCor = nullptr;
};

}  // namespace schede
