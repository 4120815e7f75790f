// SPDX-License-Identifier: GPL-3.0-or-later

// The preview's "Salva scheda…" and "Apri scheda…": the set on show kept as a `.scheda` file
// (its seeds, layout and the teacher's edits), and a kept set opened in the worksheet window,
// which shows it here again.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include "desktop/preview/form_anteprima.h"
#include "desktop/window/figure.h"
#include "desktop/window/scelta_file_scheda.h"

namespace schede {

QWidget* FormAnteprima::BottoniScheda() {
    auto* riga = new QWidget;
    riga->setObjectName(QStringLiteral("BottoniScheda"));
    auto* disposti = new QHBoxLayout(riga);
    disposti->setContentsMargins(0, 0, 0, 0);
    const auto bottone = [disposti](const QString& nome, const QString& didascalia,
                                    const char* tema, QStyle::StandardPixmap riserva) {
        auto* b = new QPushButton(FiguraDelTema(tema, riserva), didascalia);
        b->setObjectName(nome);
        b->setAccessibleName(didascalia);
        b->setAutoDefault(false);
        b->setIconSize(QSize(24, 24));
        disposti->addWidget(b);
        return b;
    };
    QPushButton* salva =
        bottone(QStringLiteral("BottoneSalvaScheda"), QStringLiteral("Salva scheda…"),
                "document-save-as", QStyle::SP_DialogSaveButton);
    QPushButton* apri = bottone(QStringLiteral("BottoneApriScheda"), QStringLiteral("Apri scheda…"),
                                "document-open", QStyle::SP_DialogOpenButton);
    // A sheet without a number could not be made again from the file.
    salva->setEnabled(m_conservata.has_value());
    apri->setEnabled(static_cast<bool>(m_apriScheda));
    connect(salva, &QPushButton::clicked, this, &FormAnteprima::SalvaScheda);
    connect(apri, &QPushButton::clicked, this, &FormAnteprima::ApriScheda);
    return riga;
}

void FormAnteprima::MostraSerieAperta(bool aperta) {
    if (!aperta || !m_conservata) return;
    // Shown as the file has it, which is no choice of the teacher's: nothing is kept.
    if (const pagine::VoceImpaginazione* voce =
            pagine::ImpaginazioneDi(m_conservata->impaginazione)) {
        if (QAbstractButton* b = m_impaginazione->button(static_cast<int>(voce->quale))) {
            b->setChecked(true);
        }
    }
    const QSignalBlocker silenzio(m_quante);
    m_quante->setValue(static_cast<int>(m_conservata->semi.size()));
    MostraScelte(m_conservata->scelte);
}

void FormAnteprima::SalvaScheda() {
    if (!m_conservata) return;
    const std::optional<std::vector<std::uint64_t>> semi = Insieme().Semi(m_quante->value());
    if (!semi) return;
    SchedaSalvata scheda = *m_conservata;
    scheda.semi = *semi;
    scheda.impaginazione = std::string(pagine::VoceDi(Scelta()).valore);
    scheda.cambi = CambiScelti();
    // The choices the pages on show were laid out with; the size is the sheet's own.
    scheda.scelte = Scelte();
    scheda.scelte.punti = pagine::SceltePagina().punti;
    scheda.testoModificato.reset();
    if (m_modificata) scheda.testoModificato = m_testoScheda;
    m_esito->clear();
    const QString nome = SalvaSchedaInUnFile(this, scheda, m_descrizione);
    if (!nome.isEmpty()) {
        m_esito->setText(
            QStringLiteral("Salvata la scheda in %1").arg(QDir::toNativeSeparators(nome)));
    }
}

void FormAnteprima::ApriScheda() {
    if (!m_apriScheda) return;
    const std::optional<SchedaSalvata> scheda = ApriSchedaDaUnFile(this, m_tipi);
    if (!scheda) return;
    // The worksheet window shows the sheet and opens its preview again over it.
    QTimer::singleShot(0, parentWidget(),
                       [apri = m_apriScheda, aperta = *scheda] { apri(aperta); });
    close();
}

}  // namespace schede
