// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/preview/scelte_anteprima.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QSpinBox>
#include <QWidget>

#include "desktop/window/scelte_salvate.h"

namespace schede {

namespace {

// Turns the preview's choices into words in one settings group and back, and ties the controls to
// that store. The readers begin from the defaults and replace a value only when its kept word is
// recognised and in range. The functions that take controls put the kept choices on them first,
// where they restore at all, and connect the signals last. After that the handlers write as the
// user acts, so there is no closing step that saves.
const QString kGruppo = QStringLiteral("anteprima");
// These strings are the keys in the settings, so renaming one loses what was kept under it. The
// page choices' names and the "cambi-" keys live in the same group and must stay distinct from
// them.
const QString kImpaginazione = QStringLiteral("impaginazione");
const QString kMostra = QStringLiteral("mostra");
const QString kSchede = QStringLiteral("schede");
// The side as the preview's "Mostra" names it.
const QString kParolaScheda = QStringLiteral("schede");
const QString kParolaCorrezione = QStringLiteral("correzioni");

// The length is passed because a string_view need not end in a zero byte.
QString Parola(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// Each page choice's control in the preview; the choice is kept under its name with the
// words of a kept sheet's file.
struct ControlloPagina {
    std::string_view voce;  ///< pagine::VocePagina::nome
    const char* oggetto;    ///< the control's objectName
};
// A row works only if `voce` is a name VoceDiPagina finds and `oggetto` is the objectName of a
// control under the preview; otherwise it is skipped silently. The first five objects are named in
// ScelteColonna's constructor, so a rename there must be made here too.
constexpr ControlloPagina kControlliPagina[] = {
    {"segni", "SceltaSegni"},
    {"quadretti", "SceltaQuadretti"},
    {"nomi-colonne", "CasellaNomiColonne"},
    {"riga-riporti", "CasellaRigaRiporti"},
    {"pareggia", "CasellaPareggia"},
    {"divisione", "GruppoDivisione"},
    {"correzioni", "CorrezioniCompatte"},
    {"leggibilita", "AltaLeggibilita"},
};

// The carrying of an area's previews, beside the page choices.
QString ChiaveCambi(std::string_view area) { return QStringLiteral("cambi-") + Parola(area); }

}  // namespace

ScelteAnteprima LeggiScelteAnteprima(int massimoSchede) {
    ScelteAnteprima scelte;
    const QVariantMap valori = LeggiGruppo(kGruppo);
    const QString impaginazione = valori.value(kImpaginazione).toString();
    // A word that matches no layout leaves the default in place.
    for (const pagine::VoceImpaginazione& voce : pagine::Impaginazioni()) {
        if (Parola(voce.valore) == impaginazione) scelte.impaginazione = voce.quale;
    }
    const QString mostra = valori.value(kMostra).toString();
    if (mostra == kParolaCorrezione) scelte.lato = pagine::Lato::Correzione;
    // A number out of range is dropped, not clamped: with `massimoSchede` 30, a kept 40 gives 1
    // sheet, not 30.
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
    // The spin box's maximum must be set before this call, since it decides which kept number is
    // accepted.
    const ScelteAnteprima scelte = LeggiScelteAnteprima(schede->maximum());
    const pagine::Impaginazione aperta =
        modificata ? pagine::Impaginazione::Stampa : scelte.impaginazione;
    // The buttons' ids must be the enum's values; button() gives null for a layout with no button,
    // and then the group keeps its state.
    if (QAbstractButton* b = impaginazione->button(static_cast<int>(aperta))) b->setChecked(true);
    if (QAbstractButton* b = lato->button(static_cast<int>(scelte.lato))) b->setChecked(true);
    schede->setValue(scelte.schede);

    // Only what the teacher does is kept, each choice by itself: a layout the preview fell
    // back to, or opened at for an edited sheet, is not.
    const int massimo = schede->maximum();
    // The kept choices are read again at each click and one field is changed, so a layout shown
    // only for an edited sheet is not written when the side or the number changes. `massimo` is
    // captured by value because the handler outlives this call.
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
    // Unlike idClicked, valueChanged is also emitted by setValue, so this connection has to follow
    // the setValue above.
    QObject::connect(schede, &QSpinBox::valueChanged, schede, [massimo](int quante) {
        ScelteAnteprima tenute = LeggiScelteAnteprima(massimo);
        tenute.schede = quante;
        SalvaScelteAnteprima(tenute);
    });
}

pagine::SceltePagina LeggiSceltePagina() {
    pagine::SceltePagina scelte;
    const QVariantMap valori = LeggiGruppo(kGruppo);
    for (const pagine::VocePagina& voce : pagine::VociPagina()) {
        const QByteArray parola = valori.value(Parola(voce.nome)).toString().toUtf8();
        // A word not on offer leaves the default: the teacher's next click replaces it.
        pagine::SceltePagina letta = scelte;
        // `leggi` fills a copy that is taken over only on success, so a refused word cannot leave
        // a half-changed choice. The view points into `parola`, which must live through the call.
        if (voce.leggi(
                std::string_view(parola.constData(), static_cast<std::size_t>(parola.size())),
                letta)) {
            scelte = letta;
        }
    }
    return scelte;
}

void TieniSceltePagina(QWidget* anteprima, const std::function<pagine::SceltePagina()>& scelte,
                       const std::function<void(const pagine::SceltePagina&)>& mostra) {
    // Shown before the connections are made, so that restoring the choices writes nothing back.
    mostra(LeggiSceltePagina());
    for (const ControlloPagina& controllo : kControlliPagina) {
        const pagine::VocePagina* voce = pagine::VoceDiPagina(controllo.voce);
        // Searched as a QObject because a QButtonGroup is not a widget.
        QObject* oggetto = anteprima->findChild<QObject*>(QString::fromUtf8(controllo.oggetto));
        if (voce == nullptr || oggetto == nullptr) continue;
        // Only the teacher's clicks: the signals of a control set by the program are others.
        const auto tieni = [voce, scelte] {
            // `scelte` is called at the click, when the control already has its new state, and
            // only this choice's word is written. The lambda holds its own copy of the function,
            // but only a pointer to the entry, which must outlive the controls.
            SalvaGruppo(kGruppo, {{Parola(voce->nome), Parola(voce->parola(scelte()))}});
        };
        if (auto* elenco = qobject_cast<QComboBox*>(oggetto)) {
            QObject::connect(elenco, &QComboBox::activated, elenco, tieni);
        } else if (auto* bottone = qobject_cast<QAbstractButton*>(oggetto)) {
            QObject::connect(bottone, &QAbstractButton::clicked, bottone, tieni);
        } else if (auto* gruppo = qobject_cast<QButtonGroup*>(oggetto)) {
            QObject::connect(gruppo, &QButtonGroup::idClicked, gruppo, tieni);
        }
    }
}

Cambi LeggiCambiAnteprima(std::string_view area) {
    Cambi cambi = Cambi::Qualsiasi;
    const QByteArray parola = LeggiGruppo(kGruppo).value(ChiaveCambi(area)).toString().toUtf8();
    // On failure the default is returned outright, whatever may have been written to `cambi`.
    if (!CambiDaParola(
            std::string_view(parola.constData(), static_cast<std::size_t>(parola.size())), cambi)) {
        return Cambi::Qualsiasi;
    }
    return cambi;
}

void TieniCambiAnteprima(QButtonGroup* cambi, const std::string& area) {
    // `area` is copied into the handler, which runs after the caller's string may be gone. The
    // buttons' ids must be values of Cambi.
    QObject::connect(cambi, &QButtonGroup::idClicked, cambi, [area](int id) {
        SalvaGruppo(kGruppo, {{ChiaveCambi(area), Parola(ParolaCambi(static_cast<Cambi>(id)))}});
    });
}

}  // namespace schede
