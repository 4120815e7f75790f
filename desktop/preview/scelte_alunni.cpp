// SPDX-License-Identifier: GPL-3.0-or-later

// The preview's choices for a class's sheets: carrying, for the additions and subtractions
// kinds that offer it. Each choice lays the pages out again at once.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "engine/drawing/pdf_stampa.h"
#include "engine/layout/elenco_impaginazioni.h"

#include "desktop/preview/form_anteprima.h"
#include "desktop/preview/scelte_anteprima.h"
#include "desktop/preview/scelte_colonna.h"

namespace schede {

namespace {

// Builds the preview's controls for carrying, compact corrections and high legibility, and turns
// their state into page choices and into the set of sheets to show. A toggle on any of them calls
// Aggiorna(). The builders must run before the readers: Compatte(), Leggibile() and CambiScelti()
// accept a control not built yet, while SceltePresenti(), MostraScelte() and AggiornaAvvisi() use
// theirs unchecked. Insieme() picks the sheets by the carrying chosen, and AggiornaAvvisi()
// describes the document held in m_mostrato.
struct VoceCambi {
    Cambi cambi;
    const char* oggetto;
    const char* didascalia;
};

constexpr std::array<VoceCambi, 3> kVociCambi{{
    {Cambi::Qualsiasi, "OpzioneCambiQualsiasi", "come capita"},
    {Cambi::Senza, "OpzioneCambiSenza", "senza"},
    {Cambi::Con, "OpzioneCambiCon", "con"},
}};

}  // namespace

QGroupBox* FormAnteprima::CorniceCambi() {
    const CambiPossibili& possibili = m_finestra.cambiPossibili;
    // Leaves m_cambi null, which CambiScelti() takes as the window's own carrying.
    if (!possibili.Scelta()) return nullptr;
    const QString titolo = QStringLiteral("Cambi");
    auto* cornice = new QGroupBox(titolo);
    cornice->setObjectName(QStringLiteral("CorniceCambi"));
    cornice->setAccessibleName(titolo);
    auto* colonna = new QVBoxLayout(cornice);
    m_cambi = new QButtonGroup(this);
    m_cambi->setObjectName(QStringLiteral("GruppoCambi"));
    const Cambi iniziali = CambiIniziali();
    for (const VoceCambi& voce : kVociCambi) {
        auto* opzione = new QRadioButton(QString::fromUtf8(voce.didascalia));
        opzione->setObjectName(QString::fromUtf8(voce.oggetto));
        opzione->setAccessibleName(
            QStringLiteral("Cambi: %1").arg(QString::fromUtf8(voce.didascalia)));
        opzione->setEnabled(possibili.Ammette(voce.cambi));
        opzione->setChecked(voce.cambi == iniziali);
        // The button's id is the enum's value: CambiScelti() casts it back, and Insieme() uses it
        // as an index into m_insiemi.
        m_cambi->addButton(opzione, static_cast<int>(voce.cambi));
        colonna->addWidget(opzione);
    }
    // Connected after the initial choice is checked, so building the frame lays nothing out. A
    // change toggles two buttons, the old one off and the new one on; only the second calls
    // Aggiorna().
    connect(m_cambi, &QButtonGroup::idToggled, this, [this](int, bool scelto) {
        if (scelto) Aggiorna();
    });
    if (!m_finestra.area.empty()) TieniCambiAnteprima(m_cambi, m_finestra.area);
    return cornice;
}

Cambi FormAnteprima::CambiIniziali() const {
    // An answer other than the window's carrying makes Insieme() draw a new first sheet, so a
    // sheet opened from a file, edited or drawn with a definite carrying keeps its own.
    if (m_finestra.aperta || m_modificata || m_finestra.cambi != Cambi::Qualsiasi ||
        m_finestra.area.empty()) {
        return m_finestra.cambi;
    }
    const Cambi tenuti = LeggiCambiAnteprima(m_finestra.area);
    // With `Con` kept from before, a kind that admits it opens on `Con`; one that does not opens
    // on the window's `Qualsiasi`.
    return m_finestra.cambiPossibili.Ammette(tenuti) ? tenuti : m_finestra.cambi;
}

QWidget* FormAnteprima::SceltaCompatte() {
    const QString didascalia = QStringLiteral("Correzioni compatte");
    m_compatte = new QCheckBox(didascalia);
    m_compatte->setObjectName(QStringLiteral("CorrezioniCompatte"));
    m_compatte->setAccessibleName(didascalia);
    m_compatte->setToolTip(
        QStringLiteral("Le risposte di tutte le schede, scheda per scheda, più schede per pagina"));
    connect(m_compatte, &QCheckBox::toggled, this, [this] { Aggiorna(); });
    return m_compatte;
}

bool FormAnteprima::Compatte() const { return m_compatte != nullptr && m_compatte->isChecked(); }

QWidget* FormAnteprima::SceltaLeggibilita() {
    auto* riquadro = new QWidget;
    auto* colonna = new QVBoxLayout(riquadro);
    colonna->setContentsMargins(0, 0, 0, 0);
    const QString didascalia = QStringLiteral("Alta leggibilità (in tabella e in colonna)");
    m_leggibile = new QCheckBox(didascalia);
    m_leggibile->setObjectName(QStringLiteral("AltaLeggibilita"));
    m_leggibile->setAccessibleName(didascalia);
    m_leggibile->setToolTip(QStringLiteral("Carattere %1 di almeno %2 punti, più spazio, al più "
                                           "%3 esercizi per riga; in colonna quadretti di %4 mm")
                                .arg(QString::fromUtf8(pagine::kAltaLeggibilita))
                                .arg(pagine::kPuntiAltaLeggibilita)
                                .arg(pagine::kColonneAltaLeggibilita)
                                .arg(pagine::kQuadrettoAltaLeggibilita));
    colonna->addWidget(m_leggibile);
    if (!pagine::CarattereInstallato(pagine::kAltaLeggibilita)) {
        // Said, not stood in for: pages in another font are not the pages asked for.
        m_leggibile->setEnabled(false);
        const QString manca = QStringLiteral(
                                  "Manca il carattere ad alta leggibilità %1: si installa con il "
                                  "pacchetto %2.")
                                  .arg(QString::fromUtf8(pagine::kAltaLeggibilita),
                                       QString::fromUtf8(pagine::kPacchettoAltaLeggibilita));
        auto* avviso = new QLabel(manca);
        // This label's name doubles as the sign that the font is missing: MostraScelte() and
        // AggiornaAvvisi() search for it with findChild() before ticking or enabling the box.
        // Renaming it here alone would let them do both without the font.
        avviso->setObjectName(QStringLiteral("MancaAltaLeggibilita"));
        avviso->setAccessibleName(manca);
        avviso->setWordWrap(true);
        colonna->addWidget(avviso);
    }
    connect(m_leggibile, &QCheckBox::toggled, this, [this] { Aggiorna(); });
    return riquadro;
}

bool FormAnteprima::LeggibileQui() const {
    return Scelta() == Impaginazione::Tabella || Scelta() == Impaginazione::Colonna;
}

// The tick counts only where the layout can take it: a ticked box gives false under a layout other
// than Tabella and Colonna, and true again on returning to either.
bool FormAnteprima::Leggibile() const {
    return m_leggibile != nullptr && m_leggibile->isChecked() && LeggibileQui();
}

// Carries the choices in force, high legibility already filtered by the layout; SceltePresenti()
// reads the raw ticks instead. The division and the column layout's choices keep their defaults
// here.
pagine::SceltePagina FormAnteprima::SceltePagine() const {
    pagine::SceltePagina scelte(m_punti);
    scelte.correzioniCompatte = Compatte();
    scelte.altaLeggibilita = Leggibile();
    return scelte;
}

pagine::SceltePagina FormAnteprima::SceltePresenti() const {
    // The column's choices go on first, over a base holding just the size; the lines below then
    // set the division and the two ticks from their own controls.
    pagine::SceltePagina scelte = m_colonna->Applica(pagine::SceltePagina(m_punti));
    scelte.divisione = Divisione();
    scelte.correzioniCompatte = m_compatte->isChecked();
    scelte.altaLeggibilita = m_leggibile->isChecked();
    return scelte;
}

void FormAnteprima::MostraScelte(const pagine::SceltePagina& scelte) {
    m_colonna->Mostra(scelte);
    // A division with no button of its own leaves the present one checked.
    if (QAbstractButton* modo = m_divisione->button(static_cast<int>(scelte.divisione))) {
        // Blocking the group silences its signals, yet checking one button still unchecks the
        // other, since Qt does that without signals.
        const QSignalBlocker silenzio(m_divisione);
        modo->setChecked(true);
    }
    // Unblocked, setChecked() would emit toggled and so call Aggiorna() halfway through, with some
    // controls still showing the earlier choices.
    const QSignalBlocker compatte(m_compatte);
    m_compatte->setChecked(scelte.correzioniCompatte);
    // Without its font high legibility cannot be had: the box is off and disabled.
    const QSignalBlocker leggibile(m_leggibile);
    m_leggibile->setChecked(scelte.altaLeggibilita &&
                            findChild<QLabel*>(QStringLiteral("MancaAltaLeggibilita")) == nullptr);
}

// Both labels start empty; AggiornaAvvisi() fills them from the document on show.
QWidget* FormAnteprima::Avvisi() {
    auto* avvisi = new QWidget;
    auto* colonna = new QVBoxLayout(avvisi);
    colonna->setContentsMargins(0, 0, 0, 0);
    m_perRiga = new QLabel;
    m_perRiga->setObjectName(QStringLiteral("AvvisoPerRiga"));
    m_perRiga->setWordWrap(true);
    m_pagineScheda = new QLabel;
    m_pagineScheda->setObjectName(QStringLiteral("PaginePerScheda"));
    colonna->addWidget(m_perRiga);
    colonna->addWidget(m_pagineScheda);
    return avvisi;
}

void FormAnteprima::AggiornaAvvisi() {
    // High legibility is the tidy and the column layouts'; where the font is missing it stays
    // off.
    if (findChild<QLabel*>(QStringLiteral("MancaAltaLeggibilita")) == nullptr)
        m_leggibile->setEnabled(LeggibileQui());
    // m_mostrato must be set before this runs, as it is read without a check.
    const pagine::Pagine& mostrate = m_mostrato->Pagine();
    const QString perRiga = mostrate.entranoPerRiga > 0
                                ? QString::fromStdString(pagine::AvvisoPerRiga(
                                      pagine::VoceDi(Scelta()), mostrate.entranoPerRiga))
                                : QString();
    m_perRiga->setText(perRiga);
    m_perRiga->setAccessibleName(perRiga);
    // With entranoPerRiga at zero the text is empty, and hiding the label keeps it from leaving a
    // gap in the layout.
    m_perRiga->setVisible(!perRiga.isEmpty());
    // At least one, because the count divides below.
    const int schede = std::max<int>(1, static_cast<int>(Schede().size()));
    // Without a figure from the layout, the pages are shared among the sheets and rounded up: 7
    // pages for 3 sheets give (7 + 2) / 3 = 3, and 6 pages give 2.
    const int perScheda =
        mostrate.pagineScheda > 0 ? mostrate.pagineScheda : (mostrate.quante + schede - 1) / schede;
    // The compact key puts several sheets on a page, so a count per sheet would mislead: 4 pages
    // for 30 sheets would round up to one each. The total is shown instead.
    const bool chiave = Compatte() && Mostrato() == pagine::Lato::Correzione;
    QString pagine = perScheda == 1 ? QStringLiteral("Una pagina per scheda")
                                    : QStringLiteral("Fino a %1 pagine per scheda").arg(perScheda);
    if (chiave) {
        pagine =
            QStringLiteral("Correzioni compatte: %1 %2")
                .arg(mostrate.quante)
                .arg(mostrate.quante == 1 ? QStringLiteral("pagina") : QStringLiteral("pagine"));
    }
    m_pagineScheda->setText(pagine);
    m_pagineScheda->setAccessibleName(pagine);
}

Cambi FormAnteprima::CambiScelti() const {
    // checkedId() is -1 when no button is checked, which must not reach the cast: Insieme() would
    // index m_insiemi with it.
    if (m_cambi == nullptr || m_cambi->checkedId() < 0) return m_finestra.cambi;
    return static_cast<Cambi>(m_cambi->checkedId());
}

InsiemeSchede& FormAnteprima::Insieme() {
    const Cambi cambi = CambiScelti();
    // A reference to the slot, so the assignment below keeps the set. Going back to a carrying
    // seen before finds the same sheets, with nothing drawn again.
    std::unique_ptr<InsiemeSchede>& insieme = m_insiemi[static_cast<std::size_t>(cambi)];
    if (!insieme) {
        // Only the window's own carrying starts from its sheet, with the seeds of the kept set if
        // there is one. Without them that first sheet has no seed, and Semi() gives none.
        insieme = cambi == m_finestra.cambi
                      ? std::make_unique<InsiemeSchede>(m_finestra.scheda, m_finestra.generatori,
                                                        m_finestra.stato, m_finestra.caso, cambi,
                                                        m_finestra.conservata
                                                            ? m_finestra.conservata->semi
                                                            : std::vector<std::uint64_t>{})
                      : std::make_unique<InsiemeSchede>(m_finestra.generatori, m_finestra.stato,
                                                        m_finestra.caso, cambi);
    }
    return *insieme;
}

}  // namespace schede
