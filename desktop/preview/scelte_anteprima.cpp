// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/preview/scelte_anteprima.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSpinBox>

#include "desktop/window/scelte_salvate.h"

namespace schede {

namespace {

const QString kGruppo = QStringLiteral("anteprima");
const QString kImpaginazione = QStringLiteral("impaginazione");
const QString kMostra = QStringLiteral("mostra");
const QString kSchede = QStringLiteral("schede");
// The side as the preview's "Mostra" names it.
const QString kParolaScheda = QStringLiteral("schede");
const QString kParolaCorrezione = QStringLiteral("correzioni");

QString Parola(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

}  // namespace

ScelteAnteprima LeggiScelteAnteprima(int massimoSchede) {
    ScelteAnteprima scelte;
    const QVariantMap valori = LeggiGruppo(kGruppo);
    const QString impaginazione = valori.value(kImpaginazione).toString();
    for (const pagine::VoceImpaginazione& voce : pagine::Impaginazioni()) {
        if (Parola(voce.valore) == impaginazione) scelte.impaginazione = voce.quale;
    }
    const QString mostra = valori.value(kMostra).toString();
    if (mostra == kParolaCorrezione) scelte.lato = pagine::Lato::Correzione;
    if (const auto schede = Intero(valori, kSchede);
        schede && *schede >= 1 && *schede <= massimoSchede) {
        scelte.schede = *schede;
    }
    return scelte;
}

void SalvaScelteAnteprima(const ScelteAnteprima& scelte) {
    SalvaGruppo(kGruppo, {{kImpaginazione, Parola(pagine::VoceDi(scelte.impaginazione).valore)},
                          {kMostra, scelte.lato == pagine::Lato::Correzione ? kParolaCorrezione
                                                                            : kParolaScheda},
                          {kSchede, scelte.schede}});
}

void TieniScelteAnteprima(QButtonGroup* impaginazione, QButtonGroup* lato, QSpinBox* schede,
                          bool modificata) {
    const ScelteAnteprima scelte = LeggiScelteAnteprima(schede->maximum());
    const pagine::Impaginazione aperta =
        modificata ? pagine::Impaginazione::Stampa : scelte.impaginazione;
    if (QAbstractButton* b = impaginazione->button(static_cast<int>(aperta))) b->setChecked(true);
    if (QAbstractButton* b = lato->button(static_cast<int>(scelte.lato))) b->setChecked(true);
    schede->setValue(scelte.schede);

    // Only what the teacher does is kept, each choice by itself: a layout the preview fell
    // back to, or opened at for an edited sheet, is not.
    const int massimo = schede->maximum();
    QObject::connect(impaginazione, &QButtonGroup::idClicked, impaginazione, [massimo](int id) {
        ScelteAnteprima tenute = LeggiScelteAnteprima(massimo);
        tenute.impaginazione = static_cast<pagine::Impaginazione>(id);
        SalvaScelteAnteprima(tenute);
    });
    QObject::connect(lato, &QButtonGroup::idClicked, lato, [massimo](int id) {
        ScelteAnteprima tenute = LeggiScelteAnteprima(massimo);
        tenute.lato = static_cast<pagine::Lato>(id);
        SalvaScelteAnteprima(tenute);
    });
    QObject::connect(schede, &QSpinBox::valueChanged, schede, [massimo](int quante) {
        ScelteAnteprima tenute = LeggiScelteAnteprima(massimo);
        tenute.schede = quante;
        SalvaScelteAnteprima(tenute);
    });
}

}  // namespace schede
