// SPDX-License-Identifier: GPL-3.0-or-later

// The preview's choices for a class's sheets: carrying, for the additions and subtractions
// kinds that offer it. Each choice lays the pages out again at once.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "engine/preview/form_anteprima.h"

namespace schede {

namespace {

// Offers the carrying choices as radio buttons and keeps a separate set of sheets for each choice.
// The table below gives the buttons their order and words, and each button's id in the group is
// its Cambi value, which CambiScelti casts back. A newly chosen button calls Aggiorna, while
// Insieme turns the current choice into its set, made on first use and then reused.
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
    // No frame is made when there is nothing to choose; m_cambi is then not set here, and
    // CambiScelti falls back on the window's own value.
    if (!possibili.Scelta()) return nullptr;
    const QString titolo = QStringLiteral("Cambi");
    auto* cornice = new QGroupBox(titolo);
    cornice->setObjectName(QStringLiteral("CorniceCambi"));
    cornice->setAccessibleName(titolo);
    auto* colonna = new QVBoxLayout(cornice);
    m_cambi = new QButtonGroup(this);
    m_cambi->setObjectName(QStringLiteral("GruppoCambi"));
    for (const VoceCambi& voce : kVociCambi) {
        auto* opzione = new QRadioButton(QString::fromUtf8(voce.didascalia));
        opzione->setObjectName(QString::fromUtf8(voce.oggetto));
        opzione->setAccessibleName(
            QStringLiteral("Cambi: %1").arg(QString::fromUtf8(voce.didascalia)));
        opzione->setEnabled(possibili.Ammette(voce.cambi));
        opzione->setChecked(voce.cambi == m_finestra.cambi);
        m_cambi->addButton(opzione, static_cast<int>(voce.cambi));
        colonna->addWidget(opzione);
    }
    // A change toggles two buttons, one off and one on; only the one switched on refreshes.
    // Connecting after the loop keeps the initial setChecked from doing so.
    connect(m_cambi, &QButtonGroup::idToggled, this, [this](int, bool scelto) {
        if (scelto) Aggiorna();
    });
    return cornice;
}

Cambi FormAnteprima::CambiScelti() const {
    if (m_cambi == nullptr || m_cambi->checkedId() < 0) return m_finestra.cambi;
    return static_cast<Cambi>(m_cambi->checkedId());
}

InsiemeSchede& FormAnteprima::Insieme() {
    const Cambi cambi = CambiScelti();
    // The enum value is the index, so m_insiemi needs a slot for every Cambi value.
    std::unique_ptr<InsiemeSchede>& insieme = m_insiemi[static_cast<std::size_t>(cambi)];
    if (!insieme) {
        // Only the set with the window's own carrying may begin with the window's sheet; the
        // others are drawn entirely anew.
        insieme = cambi == m_finestra.cambi
                      ? std::make_unique<InsiemeSchede>(m_finestra.scheda, m_finestra.generatori,
                                                        m_finestra.stato, m_finestra.caso, cambi)
                      : std::make_unique<InsiemeSchede>(m_finestra.generatori, m_finestra.stato,
                                                        m_finestra.caso, cambi);
    }
    return *insieme;
}

}  // namespace schede
