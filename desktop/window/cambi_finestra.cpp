// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet window's carrying choice: a frame beside rows, columns and size, in their
// style, for the additions and subtractions kinds that offer it. A choice the kind cannot meet
// is shown disabled; changing the choice makes a new sheet, as the other choices do.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <array>

#include "desktop/window/form_stampa.h"

namespace schede {

namespace {
constexpr Twips kPostoCornice{9600, 360, 3015, 1215};
constexpr std::array<Twips, 3> kPostiCambi{
    {{240, 360, 2655, 300}, {240, 720, 1095, 300}, {1680, 720, 1095, 300}}};
}  // namespace

CambiPossibili FormStampa::CambiPossibiliDelTipo() const {
    const auto tipo = static_cast<std::size_t>(m_stato.Tipo);
    if (tipo < 1 || tipo > m_cambiPossibili.size()) return {};
    return m_cambiPossibili[tipo - 1];
}

void FormStampa::PreparaCambi() {
    m_cambi = Cambi::Qualsiasi;
    const CambiPossibili possibili = CambiPossibiliDelTipo();
    if (!possibili.Scelta()) return;
    const QString titolo = QStringLiteral("Cambi");
    auto* cornice = new QGroupBox(titolo, this);
    cornice->setObjectName(QStringLiteral("FrameCambi"));
    cornice->setAccessibleName(titolo);
    cornice->setGeometry(DaTwips(kPostoCornice));
    QButtonGroup* gruppo =
        Opzioni(cornice, QStringLiteral("OptionCambi"),
                {QStringLiteral("come capita"), QStringLiteral("senza"), QStringLiteral("con")},
                kPostiCambi, static_cast<std::size_t>(Cambi::Qualsiasi));
    gruppo->button(static_cast<int>(Cambi::Senza))->setEnabled(possibili.senza);
    gruppo->button(static_cast<int>(Cambi::Con))->setEnabled(possibili.con);
    cornice->setPalette(palette());
    cornice->show();
    connect(gruppo, &QButtonGroup::idToggled, this, [this](int indice, bool scelto) {
        if (!scelto) return;
        m_cambi = static_cast<Cambi>(indice);
        NuovaScheda();
    });
}

}  // namespace schede
