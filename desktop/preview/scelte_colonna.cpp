// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/preview/scelte_colonna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace schede {

namespace {

// Builds a group box of two lists and three check boxes and translates between them and a
// SceltePagina. Each list entry carries its value as item data, so reading and showing go by value
// and the order of the entries is free to change. Applica reads the controls and Mostra sets them.
// A change in a control is passed on as the box's one signal, Cambiate, which Mostra holds back
// while it works.
QComboBox* Elenco(const QString& nome, const QString& didascalia) {
    auto* elenco = new QComboBox;
    elenco->setObjectName(nome);
    elenco->setAccessibleName(didascalia);
    return elenco;
}

QCheckBox* Casella(const QString& nome, const QString& didascalia, bool scelta) {
    auto* casella = new QCheckBox(didascalia);
    casella->setObjectName(nome);
    casella->setAccessibleName(didascalia);
    casella->setChecked(scelta);
    return casella;
}

QLabel* Etichetta(const QString& nome, const QString& didascalia, QWidget* compagno) {
    auto* etichetta = new QLabel(didascalia);
    etichetta->setObjectName(nome);
    etichetta->setAccessibleName(didascalia);
    etichetta->setBuddy(compagno);
    return etichetta;
}

}  // namespace

ScelteColonna::ScelteColonna(QWidget* genitore) : QGroupBox(genitore) {
    const QString titolo = QStringLiteral("In colonna");
    setTitle(titolo);
    setObjectName(QStringLiteral("CorniceInColonna"));
    setAccessibleName(titolo);
    // A default-made SceltePagina supplies the starting state, so the defaults are not written a
    // second time here.
    const pagine::SceltePagina predefinite;

    m_segni = Elenco(QStringLiteral("SceltaSegni"), QStringLiteral("Segni"));
    m_segni->addItem(QStringLiteral("a destra"), static_cast<int>(pagine::LatoSegni::Destra));
    m_segni->addItem(QStringLiteral("a sinistra"), static_cast<int>(pagine::LatoSegni::Sinistra));
    m_segni->setCurrentIndex(m_segni->findData(static_cast<int>(predefinite.segni)));
    m_quadretti = Elenco(QStringLiteral("SceltaQuadretti"), QStringLiteral("Quadretti"));
    for (const int lato : pagine::kQuadrettiScelti)
        m_quadretti->addItem(QStringLiteral("%1 mm").arg(lato), lato);
    // The default side must be among kQuadrettiScelti: findData gives -1 for a missing value, the
    // list would then show nothing and Applica would read a side of 0.
    m_quadretti->setCurrentIndex(m_quadretti->findData(predefinite.quadretto));
    m_nomi = Casella(QStringLiteral("CasellaNomiColonne"), QStringLiteral("Nomi delle colonne"),
                     predefinite.nomiColonne);
    m_riporti = Casella(QStringLiteral("CasellaRigaRiporti"), QStringLiteral("Riga dei riporti"),
                        predefinite.rigaRiporti);
    m_pareggia = Casella(QStringLiteral("CasellaPareggia"), QStringLiteral("Pareggia con gli zeri"),
                         predefinite.pareggia);
    m_pareggia->setToolTip(
        QStringLiteral("Sulla correzione, gli zeri dopo la virgola che pareggiano i numeri"));

    // The controls were made without a parent; the layout installed on this box gives them one,
    // and with it an owner.
    auto* modulo = new QFormLayout(this);
    modulo->addRow(Etichetta(QStringLiteral("EtichettaSegni"), QStringLiteral("Segni"), m_segni),
                   m_segni);
    modulo->addRow(
        Etichetta(QStringLiteral("EtichettaQuadretti"), QStringLiteral("Quadretti"), m_quadretti),
        m_quadretti);
    modulo->addRow(m_nomi);
    modulo->addRow(m_riporti);
    modulo->addRow(m_pareggia);

    // Connected after the starting values are set, so construction emits no Cambiate.
    for (QComboBox* elenco : {m_segni, m_quadretti})
        connect(elenco, &QComboBox::currentIndexChanged, this, &ScelteColonna::Cambiate);
    for (QCheckBox* casella : {m_nomi, m_riporti, m_pareggia})
        connect(casella, &QCheckBox::toggled, this, &ScelteColonna::Cambiate);
}

// Works on a copy and overwrites five fields; the other choices in `scelte` come back as they were
// given.
pagine::SceltePagina ScelteColonna::Applica(pagine::SceltePagina scelte) const {
    scelte.segni = static_cast<pagine::LatoSegni>(m_segni->currentData().toInt());
    scelte.quadretto = m_quadretti->currentData().toInt();
    scelte.nomiColonne = m_nomi->isChecked();
    scelte.rigaRiporti = m_riporti->isChecked();
    scelte.pareggia = m_pareggia->isChecked();
    return scelte;
}

void ScelteColonna::Mostra(const pagine::SceltePagina& scelte) {
    // Blocks the box's own signals, not the controls': they still report their changes, but
    // Cambiate is not passed on. The blocker lifts this when the method returns.
    const QSignalBlocker silenzio(this);
    const int segni = m_segni->findData(static_cast<int>(scelte.segni));
    // An unknown side for the signs leaves the list where it stands, whereas an unknown squares'
    // side below goes back to the default.
    if (segni >= 0) m_segni->setCurrentIndex(segni);
    const int quadretto = m_quadretti->findData(scelte.quadretto);
    m_quadretti->setCurrentIndex(
        quadretto >= 0 ? quadretto : m_quadretti->findData(pagine::kQuadrettoPredefinito));
    m_nomi->setChecked(scelte.nomiColonne);
    m_riporti->setChecked(scelte.rigaRiporti);
    m_pareggia->setChecked(scelte.pareggia);
}

// Only the enabled state and the tooltip change. The chosen side stays in the list, so Applica
// still returns it while the list is greyed out, and it is there again when the list is released.
void ScelteColonna::QuadrettiFissati(bool fissati) {
    m_quadretti->setEnabled(!fissati);
    m_quadretti->setToolTip(fissati
                                ? QStringLiteral("Con l'alta leggibilità i quadretti sono di %1 mm")
                                      .arg(pagine::kQuadrettoAltaLeggibilita)
                                : QString());
}

}  // namespace schede
