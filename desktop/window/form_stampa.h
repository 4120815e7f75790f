// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet window: one sheet of one exercise type, with the rows, columns and font size
// options, a new sheet, the two print buttons and the way back to the area menu. The five
// windows of the program are this one design with five configurations, which the program
// hands in. The window keeps the teacher's last rows, columns and size per area
// (scelte_salvate.h), shows the number of its sheet, keeps a sheet as a `.scheda` file and
// opens one, and asks before "Esci" drops the teacher's edits. Its text box grows with it.

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "desktop/window/scelte_salvate.h"
#include "desktop/window/schermo.h"
#include "engine/core/cambi.h"
#include "engine/core/file_scheda.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/scheda.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSizeGrip;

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
    /// The command line's word for the area ("addizioni"): the kept files name it, and the
    /// choices are kept under it (under `nome` when empty).
    std::string area{};
    /// How many kinds each area has, to tell a kept file of a kind that does not exist; when
    /// empty, only this window's own area is known.
    TipiDellArea tipi{};
    /// The kind in words, for the reader of a kept file; may be empty.
    std::function<std::string(int tipo)> descrizione{};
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

    /// The number of the sheet shown: `schede-cli --seme` with it makes the same sheet. None
    /// when the program's random source cannot restart (a test's script).
    std::optional<std::uint64_t> Seme() const { return m_seme; }
    /// Whether the teacher edited the sheet since it was drawn, saved or opened.
    bool Modificata() const;

    /// Shows a kept sheet of this window's area: its kind, rows, columns, size, its first
    /// sheet and the teacher's edited text. Before the window is shown, it is what the window
    /// opens with instead of a new sheet. A set of several sheets, or `inAnteprima`, opens the
    /// preview over it with the whole set (without a preview, a set is told to be one).
    void ApriScheda(const SchedaSalvata& scheda, bool inAnteprima = false);
    /// A kept sheet read from a file, from this window or its preview: asks first when there
    /// are edits to lose; a sheet of another area goes to that area's window.
    void Apri(const SchedaSalvata& scheda, bool dallAnteprima);
    /// What opening a kept sheet of another area does: the program hands in the opening of
    /// that area's window. Without one the teacher is told to open it from there.
    void ImpostaAltraArea(
        std::function<void(FormStampa&, const SchedaSalvata&, bool inAnteprima)> apri) {
        m_altraArea = std::move(apri);
    }

    /// The sheet shown as a kept file would hold it; none without a number.
    std::optional<SchedaSalvata> DaConservare() const;
    /// The kept set this window opened, while it still shows its first sheet.
    std::optional<SchedaSalvata> SerieAperta() const;
    /// The kind in words, for a kept file's reader.
    std::string Descrizione() const;
    /// How many kinds each area has, to check a kept file.
    TipiDellArea Tipi() const;
    /// The window's area, as the command line names it.
    std::string Area() const;

  protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void ChiusuraRichiesta() override;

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
    void SalvaScheda();
    void ApriDaFile();
    void MostraScheda(const SchedaSalvata& scheda);
    void MostraSeme();
    void MostraScelte(const ScelteFinestra& scelte);
    void Scegli(QButtonGroup* gruppo, int indice);
    void SalvaLeScelte() const;
    void Disponi();
    void MisuraComandi();
    QString Gruppo() const;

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
    QString m_nome;
    std::string m_area;
    TipiDellArea m_tipi;
    std::function<std::string(int)> m_descrizione;
    std::function<void(FormStampa&, const SchedaSalvata&, bool)> m_altraArea;
    Scheda m_testi;
    bool m_attivata = false;
    std::optional<std::uint64_t> m_seme;
    /// The worksheet text as last saved or opened: no edit is lost while it stands.
    std::optional<std::string> m_testoConservato;
    /// A kept sheet handed in before the window was shown.
    std::optional<SchedaSalvata> m_daAprire;
    /// The kept set last opened, and whether the preview is to show it once it is.
    std::optional<SchedaSalvata> m_serie;
    bool m_anteprimaDaAprire = false;

    CasellaTesto* m_txtCD = nullptr;
    CasellaTesto* m_textCor = nullptr;
    QButtonGroup* m_righe = nullptr;
    QButtonGroup* m_colonne = nullptr;
    QButtonGroup* m_carattere = nullptr;
    QLabel* m_etichettaSeme = nullptr;
    QWidget* m_salvaScheda = nullptr;
    QSizeGrip* m_maniglia = nullptr;
    QRect m_fineComandi;  ///< the controls' right and bottom edges, in pixels
};

}  // namespace schede
